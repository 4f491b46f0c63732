/*
 * Finds which element's value counts for a vis property of a 3D element, then reads, sets or
 * resets it there. Reads first try a previewed value, then go to the base; sets and resets come
 * back from the base through ManagePropertiesAtt, which forwards them to the owner found or stores
 * them here. The owner search receives no property type, so it relies on the current type having
 * been recorded just before. The element's kind, classified on first need and then kept, steers
 * the search, the accepted geometry types and the standard values. Use of the temporary owner can
 * be suspended for one call, and each read, set or reset turns it on again at its end.
 */
#include "KVOEGeom3DVisProperties.h"

#include "KVOCldBody.h"
#include "KVOCloudOfPoints.h"
#include "KVOEGeom3DTemporaryOwner.h"
#include "KVOEToolVisProperties.h"
#include "KVOEnvSwitch.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofSetServices.h"
#include "KVOGofVisPropServices.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMf3DBehavior2.h"
#include "KVOIMfInfiniteResult.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOIMfZeroDimResult.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIUdfFeatureInstancePrivate.h"
#include "KVOKind.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxVisPropPeers.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOEGeom3DVisProperties, Implementation, KVOEMechFeatStandardProperties)

using KVOWoxObjectQueries::Answers;

namespace {
// With this switch set, the layer is no longer treated like show and pick: a solid does not ask
// the linear body for it, and a solid body as father does not stop the search.
bool NewLayerMode() {
  static KVOEnvSwitch set("QX_NEW_LAYER");
  return set.IsSet();
}

bool IsShowPickOrLowInt(KVOVisPropertyType type) {
  return type == KVOVPShow || type == KVOVPPick || type == KVOVPLowInt;
}

bool IsLayerOrRendering(KVOVisPropertyType type) {
  return type == KVOVPLayer || type == KVOVPRendering;
}

// Whether the object holds the property on the mesh (a read that answers 0).
bool HoldsOnMesh(KVOBaseUnknown* object, KVOVisPropertyType type) {
  // The exact test on S_OK matters: a standard value also comes back as a success code, and it
  // must not count as held.
  KVOIVisProperties_var properties(object);
  KVOVisPropertiesValues values;
  return properties && properties->GetPropertiesAtt(values, type, KVOVPMesh, 0, 0) == S_OK;
}

// Raises a recursion flag for one scope and lowers it on every way out. Test the flag before
// building one of these, because an inner guard on the same flag would lower it while the outer
// scope still runs.
struct Flag {
  bool& flag;
  explicit Flag(bool& f) : flag(f) { flag = true; }
  ~Flag() { flag = false; }
};
}  // namespace

KVOEGeom3DVisProperties::KVOEGeom3DVisProperties() : KVOEGeom3DVisProperties(Undetermined) {}

// These fields belong to the base classes, so they are assigned here rather than initialised. The
// base starts with the temporary owner out of use; 3D geometry starts with it in use.
KVOEGeom3DVisProperties::KVOEGeom3DVisProperties(int kind) {
  _eltKind = static_cast<uint8_t>(kind);
  _membershipKnown = 0;
  _inLinearBody = 0;
  _refusedByLinearBody = 0;
  _temporaryOwnerInUse = 1;
}

KVOEGeom3DVisProperties::~KVOEGeom3DVisProperties() = default;

HRESULT KVOEGeom3DVisProperties::SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                  int geomType, unsigned index, int mode) {
  HRESULT hr = KVOEMechFeatStandardProperties::SetPropertiesAtt(values, type, geomType, index, mode);
  // The search may have run with the temporary owner suspended, by ForgetTemporaryOwner or by
  // another element that named this one as owner. The suspension lasts for one call, so it ends
  // here whatever the result.
  _temporaryOwnerInUse = 1;
  return hr;
}

HRESULT KVOEGeom3DVisProperties::ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index,
                                                    int mode) {
  HRESULT hr = KVOEMechFeatStandardProperties::ResetPropertiesAtt(type, geomType, index, mode);
  _temporaryOwnerInUse = 1;
  return hr;
}

// Expands the all-properties request itself instead of leaving it to the base, so that each
// property can come from a different place. For a mesh whose preview holds a colour only, the
// colour comes from the temporary owner and the opacity from the normal read. One failing property
// turns the result into E_FAIL, but the others are still read.
HRESULT KVOEGeom3DVisProperties::GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                  int geomType, unsigned index, int mode) {
  HRESULT hr = S_OK;
  if (type != KVOVPAllPropertyType) {
    if (!ReadTemporaryOwner(values, type, geomType, index))
      hr = KVOEMechFeatStandardProperties::GetPropertiesAtt(values, type, geomType, index, mode);
  } else {
    const KVOVisPropertyType* types = nullptr;
    for (int i = 0, n = ExpandAllTypes(geomType, types); i < n; ++i)
      if (!ReadTemporaryOwner(values, types[i], geomType, index) &&
          FAILED(KVOEMechFeatStandardProperties::GetPropertiesAtt(values, types[i], geomType, index, mode)))
        hr = E_FAIL;
  }
  _temporaryOwnerInUse = 1;
  return hr;
}

// The base reads the element's own value before asking for an owner, but a previewed value must show
// over it.
bool KVOEGeom3DVisProperties::ReadTemporaryOwner(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                 int geomType, unsigned index) {
  if (!_temporaryOwner || !_temporaryOwnerInUse || !IsPropertyOwnerActivated()) return false;
  KVOVisPropertiesValues held;
  // A property the temporary owner does not hold answers a standard value, which is a success but
  // no preview, hence the exact S_OK. Reading into a separate object leaves the caller's values
  // untouched when there is nothing to show.
  if (_temporaryOwner->GetPropertiesAtt(held, type, geomType, index, 0) != S_OK) return false;
  // The base read, which would have recorded the type, is skipped on this path.
  SetCurrentPropertyType(type);
  values.CopyProperty(held, type);
  return true;
}

bool KVOEGeom3DVisProperties::Classify() {
  // Kinds above Shape are final and cost no search; 0, 1 and 2 are examined again at each need.
  if (_eltKind > Shape) return true;
  return SUCCEEDED(FindAndSetGeomEltType());
}

// Takes the kind of the first visible feature when that is another element, else tests this
// element: solid or shape first, then the finer kinds of shape. S_OK does not promise a final
// kind, since Shape or Undetermined can remain, so callers keep a default branch.
HRESULT KVOEGeom3DVisProperties::FindAndSetGeomEltType() {
  if (_eltKind > Shape) return S_OK;
  // If A's first visible feature is B and B's is A, the second entry into A fails here, and both
  // keep a kind that is not final.
  if (_classifying) return E_FAIL;
  Flag guard(_classifying);
  // The tests below change the kind, but the choice between them depends on the kind held on
  // entry.
  const int entry = _eltKind;
  KVOBaseUnknown* self = Owner();
  KVOBaseUnknown_var first = KVOZOLTVisuInternalServices::GetFirstVisibleFeature(self);
  // An element of a user-feature instance stands for itself, not for the instance.
  KVOIUdfFeatureInstancePrivate_var instance(first.get());
  if (instance && KVOISpecObject_var(self)) {
    KVOListValKVOISpecObject_var elements;
    instance->GetElements(elements);
    for (int i = 1; i <= elements.Size(); ++i)
      if (elements[i] && elements[i]->IsEqual(self)) {
        // Making the element its own first feature skips the delegation below, so its own
        // interfaces decide its kind.
        first = self;
        break;
      }
  }
  if (first && !first->IsEqual(self)) {
    KVOIVisProperties_var properties(first.get());
    if (auto* other = KVOImplAs<KVOEGeom3DVisProperties>(properties.get())) {
      HRESULT hr = other->FindAndSetGeomEltType();
      // The kind is copied even when the other element fails, so this one stays as undecided as
      // the other. Vis properties of another class fall through to the tests on this element.
      _eltKind = other->_eltKind;
      return hr;
    }
  }
  HRESULT hr = E_FAIL;
  // A kind that is already Shape has passed this first sorting and goes straight to the finer
  // tests.
  if (entry != Shape) {
    hr = IAmASolid();
    if (FAILED(hr)) return hr;
  }
  // A shape under construction stays Shape and is examined again later, unless the kind was
  // ToDetermine on entry: after IChangeGeomEltType the finer tests run in any case.
  if (_eltKind == Shape &&
      (entry == ToDetermine || !KVOZOLTVisuInternalServices::IsShapeUnderConstruction(self)))
    hr = IAmASurface();
  if (_eltKind > Shape) hr = S_OK;
  return hr;
}

// Sorts an undecided element into Solid or Shape. Solid is asked first, so it wins when both
// answers are positive; when neither is, the kind stays as it was. A final kind other than Solid
// is refused with E_UNEXPECTED.
HRESULT KVOEGeom3DVisProperties::IAmASolid() {
  if (_eltKind == Solid || _eltKind == Shape) return S_OK;
  if (_eltKind != Undetermined && _eltKind != ToDetermine) return E_UNEXPECTED;
  KVOIMf3DBehavior_var behavior(Owner());
  if (!behavior) return E_FAIL;
  if (SUCCEEDED(behavior->IsASolid())) {
    _eltKind = Solid;
    return S_OK;
  }
  if (SUCCEEDED(behavior->IsAShape())) {
    _eltKind = Shape;
    return S_OK;
  }
  return E_FAIL;
}

// Refines Shape into a final kind. The first test that answers wins, so the order of the table is
// part of the rule: an element answering both the infinite and the mono-dimensional interface
// becomes a Plane, not a Line.
HRESULT KVOEGeom3DVisProperties::IAmASurface() {
  if (_eltKind == Surface) return S_OK;
  if (_eltKind != Shape) return E_UNEXPECTED;
  KVOBaseUnknown* self = Owner();
  struct Test {
    bool (*answers)(KVOBaseUnknown*);
    Kind kind;
  };
  const Test tests[] = {{Answers<KVOIMfInfiniteResult>, Plane},
                        {Answers<KVOIMfZeroDimResult>, Point},
                        {Answers<KVOIMfMonoDimResult>, Line},
                        {[](KVOBaseUnknown* o) {
                           KVOIMf3DBehavior2_var behavior2(o);
                           return behavior2 && SUCCEEDED(behavior2->IsASpecialShape());
                         },
                         SpecialShape},
                        {Answers<KVOCloudOfPoints>, CloudOfPoints},
                        {Answers<KVOCldBody>, CloudBody}};
  for (const Test& t : tests)
    if (t.answers(self)) {
      _eltKind = t.kind;
      return S_OK;
    }
  // No special interface answered: a mixed body makes a surface, and without one the kind returns
  // to Undetermined, so the next need starts again from the solid test.
  _eltKind = KVOGofVisPropServices::HasAMixedBody(self) ? Surface : Undetermined;
  return S_OK;
}

HRESULT KVOEGeom3DVisProperties::IAmOfType(int kind, bool (*answers)(KVOBaseUnknown*)) {
  if (_eltKind == kind) return S_OK;
  const bool refinable =
      _eltKind == Shape && (kind == Point || kind == Line || kind == Plane || kind == CloudOfPoints);
  if (!refinable && kind != CloudBody) return E_UNEXPECTED;
  if (!answers(Owner())) return E_FAIL;
  _eltKind = static_cast<uint8_t>(kind);
  return S_OK;
}

HRESULT KVOEGeom3DVisProperties::IsGeomTypeDefined(int& geomType) {
  // Accepted before classification, so global properties such as show or layer work even on an
  // element whose kind cannot be found.
  if (geomType == KVOVPGlobalType) return S_OK;
  if (!Classify()) return E_FAIL;
  switch (_eltKind) {
    case Point:
    case CloudOfPoints:
      return geomType == KVOVPPoint ? S_OK : E_FAIL;
    case Line:
    case Plane:
      return geomType == KVOVPLine ? S_OK : E_FAIL;
    // Surfaces have edges of their own to style, whereas a solid accepts the mesh alone.
    case Surface:
    case SpecialShape:
      return geomType == KVOVPMesh || geomType == KVOVPEdge ? S_OK : E_FAIL;
    case Solid:
      return geomType == KVOVPMesh ? S_OK : E_FAIL;
    case CloudBody:
      return CldBodyIsGeomTypeDefined(geomType);
    default:
      return E_FAIL;
  }
}

HRESULT KVOEGeom3DVisProperties::CldBodyIsGeomTypeDefined(int geomType) {
  return geomType == KVOVPGlobalType || geomType == KVOVPMesh || geomType == KVOVPEdge ||
                 geomType == KVOVPPoint
             ? S_OK
             : E_FAIL;
}

// Derives the geometry type from the element's kind and the property; the path itself is not read.
// Width gives edges on a Surface, lines on a Plane, and E_FAIL on a Solid. On failure geomType
// keeps the caller's value, while index is already 0.
HRESULT KVOEGeom3DVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType type, int& geomType,
                                                    unsigned& index) {
  index = 0;
  if (!Classify()) return E_FAIL;
  if (_eltKind == CloudBody) return CldBodyGetSubTypeFromPath(type, geomType);
  const bool meshKind = _eltKind == Surface || _eltKind == SpecialShape || _eltKind == Solid;
  const bool lineKind = _eltKind == Line || _eltKind == Plane;
  const bool pointKind = _eltKind == Point || _eltKind == CloudOfPoints;
  int found = -1;
  switch (type) {
    case KVOVPColor:
      found = meshKind ? KVOVPMesh : lineKind ? KVOVPLine : pointKind ? KVOVPPoint : -1;
      break;
    case KVOVPOpacity:
      found = meshKind ? KVOVPMesh : -1;
      break;
    case KVOVPSymbol:
      found = pointKind ? KVOVPPoint : -1;
      break;
    case KVOVPLineType:
    case KVOVPWidth:
      found = _eltKind == Surface || _eltKind == SpecialShape ? KVOVPEdge : lineKind ? KVOVPLine : -1;
      break;
    default:
      break;
  }
  if (found < 0) return E_FAIL;
  geomType = found;
  return S_OK;
}

// A cloud body accepts meshes, edges and points together, so the property alone picks the geometry
// type. Colour goes to the mesh, although its points and edges can be coloured too.
HRESULT KVOEGeom3DVisProperties::CldBodyGetSubTypeFromPath(KVOVisPropertyType type, int& geomType) {
  switch (type) {
    case KVOVPColor:
    case KVOVPOpacity:
      geomType = KVOVPMesh;
      return S_OK;
    case KVOVPSymbol:
      geomType = KVOVPPoint;
      return S_OK;
    case KVOVPLineType:
    case KVOVPWidth:
      geomType = KVOVPEdge;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT KVOEGeom3DVisProperties::IsPropertyDefined(int geomType, KVOVisPropertyType type) {
  // Rendering is accepted for any geometry type without asking the base.
  if (type == KVOVPRendering) return S_OK;
  return KVOEMechFeatStandardProperties::IsPropertyDefined(geomType, type);
}

HRESULT KVOEGeom3DVisProperties::GetStandardProperties(KVOVisPropertiesValues& values,
                                                       KVOVisPropertyType type, int geomType) {
  if (!Classify()) return E_FAIL;
  if (_eltKind == CloudBody) {
    HRESULT hr = CldBodyGetStandardProperties(values, type, geomType);
    return hr == E_FAIL ? KVOExtIVisProperties::GetStandardProperties(values, type, geomType) : hr;
  }
  // The graphic type changes the mesh colour only: a solid gets 210, 210, 255 and a special shape
  // 176, 140, 185.
  const int graphicType = _eltKind == Solid          ? SolidGraphic
                          : _eltKind == SpecialShape ? SpecialShapeGraphic
                                                     : OtherGraphic;
  return GetGraphicStandardProperties(values, type, geomType, graphicType);
}

// A parent's real value counts as a set value (0); the built-in value alone is a standard value only
// (0x40203), as every reader of vis properties expects.
HRESULT KVOEGeom3DVisProperties::CldBodyGetStandardProperties(KVOVisPropertiesValues& values,
                                                              KVOVisPropertyType type, int geomType) {
  // Edges and lines share one set of built-in values. The built-in value is written first and
  // replaced if a parent holds a real one: a mesh colour starts as 190, 155, 105 and becomes 255,
  // 0, 0 with S_OK when the nearest parent holding a colour holds that one.
  const bool curve = geomType == KVOVPEdge || geomType == KVOVPLine;
  if (type == KVOVPColor && geomType == KVOVPMesh)
    values.SetColor(190, 155, 105, 0);
  else if (type == KVOVPColor && curve)
    values.SetColor(0, 255, 255, 0);
  else if (type == KVOVPColor && geomType == KVOVPPoint)
    values.SetColor(0, 255, 0, 0);
  else if (type == KVOVPSymbol && geomType == KVOVPPoint)
    values.SetSymbol(9);
  else if (type == KVOVPLineType && curve)
    values.SetLineType(1);
  else if (type == KVOVPWidth && curve)
    values.SetWidth(1);
  else
    return KVOExtIVisProperties::GetStandardProperties(values, type, geomType);
  KVOISpecObject_var parent;
  // GetVisuParent hands over a reference, so the result is attached; a plain assignment would add
  // a second one and leak.
  parent.Attach(GetVisuParent(Owner()));
  while (parent) {
    KVOIVisProperties_var properties(parent.get());
    KVOVisPropertiesValues held;
    if (properties && properties->GetPropertiesAtt(held, type, geomType, 0, 0) == S_OK) {
      values.CopyProperty(held, type);
      return S_OK;
    }
    KVOISpecObject_var next;
    next.Attach(GetVisuParent(parent));
    parent = next;
  }
  return KVO_VIS_STANDARD_VALUE_ONLY;
}

int KVOEGeom3DVisProperties::GetStandardPropertiesToApply(char*& name) {
  name = nullptr;
  if (!Classify()) return 0;
  const char* entry = nullptr;
  // Kinds without an entry, such as solids, special shapes and clouds, answer 0. A new name must
  // fit in nine characters, as NewEntryName cuts longer ones.
  switch (_eltKind) {
    case Point:
      entry = "Point";
      break;
    case Line:
      entry = "Line";
      break;
    case Plane:
      entry = "Plane";
      break;
    case Surface:
      entry = "Surface";
      break;
    default:
      return 0;
  }
  name = NewEntryName(entry);
  return 1;
}

// Sends a set or reset to the owner the search finds, through the owner's public methods, so that
// the owner also updates its own record and node colours. Without an owner the element keeps the
// value itself. The current type must match type, since the search reads the recorded one.
HRESULT KVOEGeom3DVisProperties::ManagePropertiesAtt(int action, KVOVisPropertyType type, int geomType,
                                                     unsigned index, int mode,
                                                     KVOVisPropertiesValues* values) {
  KVOIVisPropertiesAbstract_var owner;
  owner.Attach(GetPropertyOwner(action, geomType, index));  // handed over with one reference
  if (owner) {
    if (action == KVOVPSet && values) return owner->SetPropertiesAtt(*values, type, geomType, index, mode);
    if (action == KVOVPReset) return owner->ResetPropertiesAtt(type, geomType, index, mode);
    return E_FAIL;
  }
  // The search above has just updated this mark. A refusal means that the value must not be stored
  // on the element either.
  if (_refusedByLinearBody) return E_FAIL;
  if ((action != KVOVPSet || !values) && action != KVOVPReset) return E_FAIL;
  // The search has already answered that there is no owner, so the value is stored here with the
  // search switched off until the method returns.
  auto ownOnly = OwnerSearchOff();
  return action == KVOVPSet ? KVOExtIVisProperties::SetPropertiesAtt(*values, type, geomType, index, mode)
                            : KVOExtIVisProperties::ResetPropertiesAtt(type, geomType, index, mode);
}

HRESULT KVOEGeom3DVisProperties::GetTemporaryOwner(KVOIVisProperties*& owner, unsigned char create) {
  owner = nullptr;
  if (!_temporaryOwner) {
    if (create != 1) return E_FAIL;
    // The new owner receives the kind known at this moment, without classification first; a later
    // change of this element's kind is not passed on to it.
    _temporaryOwner = new KVOEGeom3DTemporaryOwner(_eltKind);
  }
  owner = KVOIVisProperties_var(_temporaryOwner).Detach();  // the caller's reference
  return S_OK;
}

HRESULT KVOEGeom3DVisProperties::ResetTemporaryOwner() {
  if (!_temporaryOwner) return E_FAIL;
  // Releases this element's reference only; a caller that obtained the owner earlier still holds
  // its own.
  _temporaryOwner = NULL_var;
  return S_OK;
}

KVOIVisProperties* KVOEGeom3DVisProperties::GetOwner(KVOVisPropertyType type, int geomType) {
  // The search takes its property from the current type, so this must come first. The type stays
  // recorded after the call.
  SetCurrentPropertyType(type);
  KVOIVisPropertiesAbstract_var owner;
  owner.Attach(GetPropertyOwner(KVOVPRead, geomType, 0));  // handed over with one reference
  return KVOIVisProperties_var(owner).Detach();            // the caller's reference
}

// Decides whether the linear body is asked for the owner: flag is 1 for a solid and 0 for the
// other kinds. Inside a linear body, the width of a line asks with flag 0 and the show of a solid
// with flag 1, while the colour of a solid is left to the later rules.
int KVOEGeom3DVisProperties::SearchTopOfTheBranch(int& flag) {
  const KVOVisPropertyType type = GetCurrentPropertyType();
  // The shape body is looked up once per object; afterwards the stored answer is used.
  if (!_membershipKnown) {
    _membershipKnown = 1;
    _inLinearBody = KVOWoxShapeBodyServices::GetShapeBodyFather(Owner(), nullptr) ? 1 : 0;
  }
  if (!_inLinearBody) {
    // Outside a linear body, only show, pick and low intensity of a solid are asked for.
    if (!IsShowPickOrLowInt(type) || _eltKind == Shape) return 0;
    if (!Classify()) return 0;
    if (_eltKind != Solid) return 0;
    flag = 1;
    return 1;
  }
  // Shape is enough to know that the element is no solid, so the kind need not be final here.
  if (_eltKind == Shape) {
    flag = 0;
    return 1;
  }
  if (!Classify()) return 0;
  if (_eltKind != Solid) {
    flag = 0;
    return 1;
  }
  if (IsShowPickOrLowInt(type) || (type == KVOVPLayer && !NewLayerMode())) {
    flag = 1;
    return 1;
  }
  return 0;
}

KVOIVisPropertiesAbstract* KVOEGeom3DVisProperties::GetPropertyOwner(int action, int geomType,
                                                                     unsigned index) {
  // Callers can come here without a read or set before, and the search looks at the element's own
  // values, which must be loaded first.
  LoadRecord();
  // An element met again during its own search answers null, so the chain ends there with that
  // element using its own value.
  if (_searching) return nullptr;
  Flag guard(_searching);
  return SearchOwner(action, geomType, index);
}

// Tries the possible owners from the strongest to the weakest: temporary owner, linear body,
// operand body, then visualisation parent. Null means that the element itself answers. The order
// counts, since each step relies on the earlier ones having found nothing.
KVOIVisPropertiesAbstract* KVOEGeom3DVisProperties::SearchOwner(int action, int geomType, unsigned index) {
  const KVOVisPropertyType type = GetCurrentPropertyType();
  KVOBaseUnknown* self = Owner();

  if (_temporaryOwnerInUse && _temporaryOwner) {
    KVOVisPropertiesValues fresh;
    // A temporary owner that does not hold this property answers a standard value only, and the
    // search goes on to the real owner.
    if (_temporaryOwner->GetPropertiesAtt(fresh, type, geomType, index, 0) != KVO_VIS_STANDARD_VALUE_ONLY) {
      return KVOIVisPropertiesAbstract_var(_temporaryOwner.get()).Detach();  // the caller's reference
    }
  }

  // Cleared for each search that passes the temporary owner, so that ManagePropertiesAtt never
  // acts on an old refusal.
  _refusedByLinearBody = 0;
  int flag = 0;
  if (SearchTopOfTheBranch(flag) == 1) {
    KVOBaseUnknown_var owner;
    // A failure and a success without owner differ: the failure marks a refusal, the other leaves
    // no trace. In both cases the rules below are still tried.
    if (FAILED(KVOWoxVisPropPeers::getOwnerForVisProperties(self, owner, flag))) {
      _refusedByLinearBody = 1;
    } else if (owner) {
      KVOIVisProperties_var properties(owner.get());
      if (properties) {
        // The owner may be previewing a value of its own. Suspending its temporary owner makes the
        // coming call reach its real value; that call then turns the preview on again.
        if (auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(properties.get()))
          geometry->_temporaryOwnerInUse = 0;
        return properties.Detach();
      }
    }
  }

  if (IsShowPickOrLowInt(type)) return nullptr;
  if (!NewLayerMode() && type == KVOVPLayer) {
    KVOISpecObject_var feature(self);
    KVOISpecObject_var father;
    if (feature) father.Attach(feature->GetFather());
    // The layer of an element directly in a solid body stays with the element.
    if (father && KVOGofSetServices::IsASolidBody(father) == 1) return nullptr;
  }

  if (!Classify()) return nullptr;

  if (_eltKind == Solid) {
    KVOIPrtBooleanOperation_var operation(self);
    KVOISpecObject_var operand;
    if (operation) operand = operation->GetOperatedBody();
    if (operand) {
      KVOIVisProperties_var body(operand.get());
      if (!body) return nullptr;
      auto* tool = KVOImplAs<KVOEToolVisProperties>(body.get());
      // The body's search takes no type as argument, so it is passed through the tool's current
      // type and put back to all properties afterwards, leaving no stale type behind.
      if (tool) tool->SetCurrentPropertyType(type);
      KVOIVisPropertiesAbstract* found = body->GetPropertyOwner(action, geomType, index);
      if (tool) tool->SetCurrentPropertyType(KVOVPAllPropertyType);
      // The operand body is itself the owner when it names no other. This holds for reads, sets
      // and resets alike, because the action has not been tested yet.
      return found ? found : body.Detach();
    }
    // For a solid, layer and rendering belong to the visualisation parent, so a set goes there
    // too.
    if (IsLayerOrRendering(type)) {
      KVOISpecObject_var parent;
      parent.Attach(GetVisuParent(self));
      if (!parent) return nullptr;
      KVOIVisProperties_var properties(parent.get());
      return properties.Detach();
    }
  }

  // From here on values are only inherited: a set or reset stays on the element, and a value of
  // its own hides those above it.
  if (action != KVOVPRead) return nullptr;
  KVOVisPropertiesValues own;
  if (SUCCEEDED(ReadOwn(own, type, geomType))) return nullptr;

  KVOISpecObject_var parent;
  parent.Attach(GetVisuParent(self));
  if (!parent) return nullptr;
  // The part is not an owner, so the climb ends below it.
  if (!KVOZOLTVisuInternalServices::SearchOwnerForVisProperties(parent) ||
      KVOWoxObjectQueries::IsExactly(parent, "MechanicalPart"))
    return nullptr;

  const bool colourOrOpacity = type == KVOVPColor || type == KVOVPOpacity;
  const bool colorsOnNodes = KVOGofColorOnNodeServices::COLORS_ON_NODES() == 1;
  if (_eltKind == SpecialShape) {
    bool goOn = IsLayerOrRendering(type);
    // A special shape inherits colour or opacity only when colours are kept on nodes, the parent
    // is no HybridBody and the parent really holds the value.
    if (!goOn && colourOrOpacity && colorsOnNodes) {
      KVOBaseUnknown* impl = parent->GetImpl(1);
      goOn = !(impl && impl->IsAKindOf("HybridBody"_kind)) && HoldsOnMesh(parent, type);
    }
    if (!goOn) return nullptr;
  } else if (KVOGofSetServices::IsASolidSet(parent) == S_OK &&
             (geomType == KVOVPMesh || KVOGofSetServices::IsABody(parent) == 1) && _eltKind != Solid) {
    if (!colorsOnNodes) return nullptr;
    // Without this test a parent with nothing but a standard colour would become owner, and its
    // standard would replace the element's.
    if (colourOrOpacity && !HoldsOnMesh(parent, type)) return nullptr;
  }

  KVOISpecObject_var candidate;
  // Layer and rendering come from the top element under the part; the other properties come from
  // the nearest parent, which can search further in its turn.
  if (IsLayerOrRendering(type))
    candidate.Attach(GetRootTool(parent));
  else
    candidate = parent;
  if (!candidate) return nullptr;
  KVOIVisProperties_var properties(candidate.get());
  return properties.Detach();
}
