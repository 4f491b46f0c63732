/*
 * Reads, sets and resets the vis properties of a mechanical feature, keeping its stored record and
 * the colours on its B-Rep nodes in step. Each access loads the record first, once per object. A
 * set or reset then goes through the virtual ManagePropertiesAtt, where a derived class can send
 * it to another owner, before the nodes are updated and the record is saved. The current type,
 * recorded before each single property is handled, tells derived owner searches what is being
 * asked. Other methods climb the visualisation tree as seen in the working view.
 */
#include "KVOEMechFeatVisProperties.h"

#include "KVODocument.h"
#include "KVOError.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIDruScanServices.h"
#include "KVOILinkableObject.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIMfBRep.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOKind.h"
#include "KVOMfBRepServices.h"
#include "KVOMfProceduralServices.h"
#include "KVOMfViewDefs.h"
#include "KVOSpecFeature.h"
#include "KVOVisPropertiesRecord.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisPropPeers.h"
#include "KVOWoxVisuTree.h"

KVO_IMPLEMENT_CLASS(KVOEMechFeatVisProperties, Implementation, KVOExtIVisProperties)

namespace {
const KVOVisPropertyType kGlobalTypes[] = {KVOVPLayer, KVOVPRendering, KVOVPShow, KVOVPPick, KVOVPLowInt};
const KVOVisPropertyType kMeshTypes[] = {KVOVPColor, KVOVPOpacity};
const KVOVisPropertyType kCurveTypes[] = {KVOVPColor, KVOVPWidth, KVOVPLineType};
const KVOVisPropertyType kPointTypes[] = {KVOVPColor, KVOVPSymbol};
const KVOVisPropertyType kAsmTypes[] = {KVOVPOpacity, KVOVPAsmLevel};

// The count must equal the length of the array it goes with. The rows of kExpansions are indexed
// directly by geometry type, so their order must follow that enumeration.
struct Expansion {
  const KVOVisPropertyType* types;
  int count;
};
// By geometry type: global, mesh, edges, lines, points, assembly level.
const Expansion kExpansions[KVOVPGeomTypeCount] = {{kGlobalTypes, 5}, {kMeshTypes, 2},  {kCurveTypes, 3},
                                                   {kCurveTypes, 3},  {kPointTypes, 2}, {kAsmTypes, 2}};

bool IsShowOrLayer(KVOVisPropertyType type) {
  return type == KVOVPLayer || type == KVOVPShow;
}
}  // namespace

KVOEMechFeatVisProperties::KVOEMechFeatVisProperties()
    : _membershipKnown(0), _inLinearBody(0), _temporaryOwnerInUse(0), _refusedByLinearBody(0) {}

// Edges give colour, width and line type with a count of 3. An unknown geometry type gives a null
// table and 0, so callers' loops do not run.
int KVOEMechFeatVisProperties::ExpandAllTypes(int geomType, const KVOVisPropertyType*& types) {
  types = nullptr;
  if (geomType < 0 || geomType >= KVOVPGeomTypeCount) return 0;
  types = kExpansions[geomType].types;
  return kExpansions[geomType].count;
}

HRESULT KVOEMechFeatVisProperties::GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                    int geomType, unsigned index, int mode) {
  LoadRecord();
  if (type != KVOVPAllPropertyType) {
    // The owner search has no type parameter and reads this field, so it must be set before the
    // base is called.
    _currentType = type;
    return KVOExtIVisProperties::GetPropertiesAtt(values, type, geomType, index, mode);
  }
  const KVOVisPropertyType* types = nullptr;
  HRESULT result = S_OK;
  for (int i = 0, n = ExpandAllTypes(geomType, types); i < n; ++i) {
    _currentType = types[i];
    // One failing property does not stop the loop; the remaining ones are still read and the
    // failure is reported at the end.
    if (FAILED(KVOExtIVisProperties::GetPropertiesAtt(values, types[i], geomType, index, mode)))
      result = E_FAIL;
  }
  return result;
}

HRESULT KVOEMechFeatVisProperties::SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                    int geomType, unsigned index, int mode) {
  LoadRecord();
  // The peers are woken before the value changes, for show and layer only.
  if (IsShowOrLayer(type)) KVOWoxVisPropPeers::wakeUpOnModifyShowAttribute(Owner(), 1);
  HRESULT result = S_OK;
  if (type == KVOVPAllPropertyType) {
    const KVOVisPropertyType* types = nullptr;
    for (int i = 0, n = ExpandAllTypes(geomType, types); i < n; ++i) {
      _currentType = types[i];
      if (FAILED(ManagePropertiesAtt(KVOVPSet, types[i], geomType, index, mode, &values))) result = E_FAIL;
    }
  } else if (!SendColorToFaceBatch(type, values, result)) {
    // Reached when the face batch did not take the colour. When it did, nothing is stored on the
    // feature here, yet the nodes and the record are still handled below.
    _currentType = type;
    result = ManagePropertiesAtt(KVOVPSet, type, geomType, index, mode, &values);
  }
  // Runs after the set whatever its result; the record is saved last, from the values the feature
  // then holds.
  SetColorOnNodes(values, type, geomType);
  SaveRecord();
  return result;
}

// Follows the same steps as a set, except that a colour reset does not go through the face batch.
HRESULT KVOEMechFeatVisProperties::ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index,
                                                      int mode) {
  LoadRecord();
  if (IsShowOrLayer(type)) KVOWoxVisPropPeers::wakeUpOnModifyShowAttribute(Owner(), 1);
  HRESULT result = S_OK;
  if (type == KVOVPAllPropertyType) {
    const KVOVisPropertyType* types = nullptr;
    for (int i = 0, n = ExpandAllTypes(geomType, types); i < n; ++i) {
      _currentType = types[i];
      if (FAILED(ManagePropertiesAtt(KVOVPReset, types[i], geomType, index, mode, nullptr))) result = E_FAIL;
    }
  } else {
    _currentType = type;
    result = ManagePropertiesAtt(KVOVPReset, type, geomType, index, mode, nullptr);
  }
  ResetColorOnNodes(type);
  SaveRecord();
  return result;
}

// Handles the feature's own values. Derived classes override this to reach another owner, which is
// why the methods above call it rather than the base directly.
HRESULT KVOEMechFeatVisProperties::ManagePropertiesAtt(int action, KVOVisPropertyType type, int geomType,
                                                       unsigned index, int mode,
                                                       KVOVisPropertiesValues* values) {
  if (action == KVOVPSet)
    return values ? KVOExtIVisProperties::SetPropertiesAtt(*values, type, geomType, index, mode) : E_FAIL;
  if (action == KVOVPReset) return KVOExtIVisProperties::ResetPropertiesAtt(type, geomType, index, mode);
  return E_FAIL;
}

HRESULT KVOEMechFeatVisProperties::GetLocalPropertiesAtt(KVOVisPropertiesValues& values,
                                                         KVOVisPropertyType type, int geomType,
                                                         unsigned index, int) {
  // The local object keeps the owner search off until the method returns, so the read below sees
  // the feature's own values. The caller's mode is ignored and 0 is passed.
  auto ownOnly = OwnerSearchOff();
  return GetPropertiesAtt(values, type, geomType, index, 0);
}

// Keeps the view as a number in one byte, with 0 meaning no view. It is cleared first, so an
// unknown name leaves the view unset rather than on the former one. A number must lie between 1
// and 255 to be found again by WorkingViewName.
void KVOEMechFeatVisProperties::SetWorkingView(const KVOUnicodeString& viewName) {
  _workingView = 0;
  if (viewName.str() == MfUnsetView) return;
  int number = 0;
  if (SUCCEEDED(KVOMfViewDefs::GetViewNumber(viewName, &number)))
    _workingView = static_cast<uint8_t>(number & 0xFF);
}

KVOUnicodeString KVOEMechFeatVisProperties::WorkingViewName() const {
  KVOUnicodeString name;
  // A number whose name can no longer be found counts as an unset view.
  if (_workingView != 0 && SUCCEEDED(KVOMfViewDefs::GetViewName(_workingView, &name))) return name;
  return KVOUnicodeString(MfUnsetView);
}

// The parent comes with one reference that the caller must attach or release. A failed lookup and
// a top element both answer null.
KVOISpecObject* KVOEMechFeatVisProperties::GetVisuParent(KVOBaseUnknown* object) const {
  if (!object) return nullptr;
  KVOISpecObject* parent = nullptr;
  if (FAILED(KVOWoxVisuTree::GetVisuParent(object, parent, WorkingViewName(), nullptr))) return nullptr;
  return parent;
}

// Climbs to the last element below the part: from a feature in a body directly under the part it
// answers the body. An object without parent answers itself, and one that is no spec object
// answers null. The result carries a reference for the caller.
KVOISpecObject* KVOEMechFeatVisProperties::GetRootTool(KVOBaseUnknown* object) const {
  KVOISpecObject_var current(object);
  if (!current) return nullptr;
  for (;;) {
    KVOISpecObject_var parent;
    parent.Attach(GetVisuParent(current));
    if (!parent) break;
    if (KVOWoxObjectQueries::IsExactly(parent, "MechanicalPart")) break;
    current = parent;
  }
  return current.Detach();
}

HRESULT KVOEMechFeatVisProperties::GetGraphicStandardProperties(KVOVisPropertiesValues& values,
                                                                KVOVisPropertyType type, int geomType,
                                                                int graphicType) {
  if (geomType == KVOVPMesh && (type == KVOVPColor || type == KVOVPOpacity || type == KVOVPAllPropertyType)) {
    // A request for all properties fills both colour and opacity; a request for one leaves the
    // other untouched in the caller's values.
    if (type != KVOVPOpacity) {
      if (graphicType == SolidGraphic)
        values.SetColor(210, 210, 255, 0);
      else if (graphicType == SpecialShapeGraphic)
        values.SetColor(176, 140, 185, 0);
      else
        values.SetColor(243, 254, 177, 0);
    }
    if (type != KVOVPColor) values.SetOpacity(255, 0);
    return KVO_VIS_STANDARD_VALUE_ONLY;
  }
  // Edges are black whatever the graphic type; their width and line type come from the base.
  if (geomType == KVOVPEdge && (type == KVOVPColor || type == KVOVPAllPropertyType)) {
    values.SetColor(0, 0, 0, 0);
    return KVO_VIS_STANDARD_VALUE_ONLY;
  }
  return KVOExtIVisProperties::GetStandardProperties(values, type, geomType);
}

void KVOEMechFeatVisProperties::LoadRecord() {
  if (_recordLoaded) return;
  // Raised before the lookup, so a feature without a record is not searched again. It also means
  // that this object does not see a later change of the attribute.
  _recordLoaded = true;
  KVOSpecFeature* feature = KVOSpecFeature::From(Owner());
  const KVOSpecAttribute* attribute =
      feature ? feature->FindAttribute(KVOVisPropertiesRecord::AttributeName()) : nullptr;
  if (!attribute || attribute->kind != tk_string) return;
  KVOVisPropertiesValues values[KVOVPGeomTypeCount];
  KVOVisPropertiesRecord::Read(attribute->stringValue, values);
  // Copies just the properties marked as set in the record, so the others still count as not held.
  // The bound itself stands for all properties and is not one to store.
  for (int g = 0; g < KVOVPGeomTypeCount; ++g)
    for (int t = 0; t < KVOVPAllPropertyType; ++t)
      if (values[g].IsSet(static_cast<KVOVisPropertyType>(t)))
        StoreOwn(values[g], static_cast<KVOVisPropertyType>(t), g);
}

// Writes the record from the values now held by the feature, all geometry types together.
void KVOEMechFeatVisProperties::SaveRecord() {
  KVOSpecFeature* feature = KVOSpecFeature::From(Owner());
  if (!feature) return;
  KVOVisPropertiesValues values[KVOVPGeomTypeCount];
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) GetGraphicAttributSet(g, values[g]);
  std::string text = KVOVisPropertiesRecord::Write(values);
  const KVOSpecAttribute* attribute = feature->FindAttribute(KVOVisPropertiesRecord::AttributeName());
  // The attribute is written only when its text changes, which spares the feature a needless
  // modification. A feature with nothing to record gets no attribute, but an existing one is
  // overwritten when its last value goes.
  if (attribute ? attribute->stringValue != text : !text.empty())
    feature->SetStringAttr(KVOVisPropertiesRecord::AttributeName(), text);
}

// Hands the colour of a B-Rep feature to the part document's manager, face by face. False means
// that the colour was not taken and the caller must store it on the feature; result is then left
// unchanged.
bool KVOEMechFeatVisProperties::SendColorToFaceBatch(KVOVisPropertyType type, KVOVisPropertiesValues& values,
                                                     HRESULT& result) {
  if (type != KVOVPColor) return false;
  KVOBaseUnknown* self = Owner();
  KVOIMfBRep_var brep(self);
  KVOISpecObject_var feature(self);
  if (!brep || !feature) return false;
  KVOILinkableObject_var part(KVOMfBRepServices::GetPart(self).get());
  KVOIPrtVisPropManager_var manager(part ? static_cast<KVOBaseUnknown*>(part->GetDocument()) : nullptr);
  // While the manager is in a transaction the colour takes the normal path through the feature.
  if (!manager || manager->IsInTransaction() != 0) return false;
  KVOISpecObject_var father;
  father.Attach(feature->GetFather());
  // The designated faces are looked up in the result of the feature's father, not in the B-Rep
  // feature itself.
  KVOISpecObject_var resultOut = KVOMfProceduralServices::GetFeatResultOut(father, 0);
  KVOListValKVOBaseUnknown_var faces;
  KVOTry {
    brep->ListDesignatedObjects(faces, resultOut);
  }
  KVOCatch(KVOError, error) {
    // The faces are unknown: keep the colour on the feature rather than drop it while answering success.
    error->Flush();
    return false;
  }
  KVOEndTry;
  manager->SetFaceAction(1);
  for (int i = 1; i <= faces.Size(); ++i) manager->AddFaceColor(faces[i], values);
  result = S_OK;
  return true;
}

// Carries a new value to the B-Rep nodes, but only when the colours-on-nodes mode is active.
void KVOEMechFeatVisProperties::SetColorOnNodes(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                int geomType) {
  if (KVOGofColorOnNodeServices::COLORS_ON_NODES() != 1) return;
  KVOBaseUnknown* feature = Owner();
  if ((type != KVOVPColor && type != KVOVPOpacity) || geomType != KVOVPMesh) {
    // Properties that are not mesh colour or opacity have no node to colour, so they are noted on
    // the feature alone.
    if (KVOISpecObject_var(feature))
      KVOGofColorOnNodeServices::SetFeatureGraphicProperties(feature, values, type, geomType);
    return;
  }
  unsigned count = 0;
  unsigned short mask = 0;
  bool record = true;
  // The first matching family wins, so the order matters: a set that also answers the 3D element
  // interface is coloured as a set.
  if (KVOGofSetServices::IsASet(feature) == S_OK)
    KVOGofColorOnNodeServices::SetColorOnToolNodes(feature, values, count, mask, type, 0);
  else if (KVOIMfAgregatedTool_var(feature))
    KVOGofColorOnNodeServices::SetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(feature, values,
                                                                                           type, count, mask);
  else if (KVOIDruScanServices_var(feature))
    KVOGofColorOnNodeServices::SetColorOnAgregatingFeatureNodes(feature, values, type, count, mask);
  else if (KVOI3DGeometricalElement_var(feature))
    KVOGofColorOnNodeServices::SetColorOnFeatureNodes(feature, values, type, count, mask);
  else {
    // B-Rep features colour their nodes without being recorded as graphic properties of the
    // feature, and an object of no known family is not recorded either.
    record = false;
    if (KVOIMfBRep_var(feature))
      KVOGofColorOnNodeServices::SetColorOnBRepFeatureNodes(feature, values, type, 1);
  }
  if (record) KVOGofColorOnNodeServices::SetFeatureGraphicProperties(feature, values, type, geomType);
}

// Undoes on the nodes what SetColorOnNodes spread, with the same order of families.
void KVOEMechFeatVisProperties::ResetColorOnNodes(KVOVisPropertyType type) {
  if (KVOGofColorOnNodeServices::COLORS_ON_NODES() != 1) return;
  KVOBaseUnknown* feature = Owner();
  if (type == KVOVPColor || type == KVOVPOpacity || type == KVOVPAllPropertyType) {
    KVOBaseUnknown* impl = feature ? feature->GetImpl(1) : nullptr;
    // Tools are recognised here by the kind of their implementation, where the set path asks
    // whether the feature is a set.
    const bool tool = impl && (impl->IsAKindOf("MechanicalTool"_kind) || impl->IsAKindOf("HybridBody"_kind) ||
                               impl->IsAKindOf("HYXTool"_kind));
    if (tool)
      KVOGofColorOnNodeServices::ResetColorOnToolNodes(feature, type);
    else if (KVOIMfAgregatedTool_var(feature))
      KVOGofColorOnNodeServices::ResetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(feature, type);
    else if (KVOIDruScanServices_var(feature))
      KVOGofColorOnNodeServices::ResetColorOnAgregatingFeatureNodes(feature, type);
    else if (KVOI3DGeometricalElement_var(feature))
      KVOGofColorOnNodeServices::ResetColorOnFeatureNodes(feature, type);
  }
  // Runs for each property type, including those without node colours such as show, and whichever
  // family matched above.
  KVOGofColorOnNodeServices::ResetFeatureGraphicProperties(feature, type);
}
