/*
 * Answers vis property questions for bodies and geometrical sets by first classifying the owner:
 * solid set, surface set, or ordered set inside a shape body. That class decides which geometry
 * types exist, which type a picked path maps to and which standard entry applies. GetPropertyOwner
 * also compares it with the class of the visual parent, to decide whether a value is inherited. A
 * null owner from there means that no other object is named for the property.
 */
#include "KVOEToolVisProperties.h"

#include "KVOGofSetServices.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOEToolVisProperties, DataExtension, KVOEMechFeatStandardProperties,
                        "MechanicalTool", "HYXTool", "HybridBody")
KVO_BOA(KVOIVisProperties, KVOEToolVisProperties)

bool KVOEToolVisProperties::IsSolidSet() {
  return KVOGofSetServices::IsASolidSet(Owner()) == S_OK;
}

bool KVOEToolVisProperties::IsSurfaceSet() {
  return KVOGofSetServices::IsASurfaceSet(Owner(), 0) == S_OK;
}

bool KVOEToolVisProperties::InShapeBody() {
  return !!KVOWoxShapeBodyServices::GetShapeBodyFather(Owner(), nullptr);
}

// An ordered set inside a shape body is restricted: a body there has no geometry type at all, and
// another ordered set loses only the global type. Line and point types need a surface set in
// either case.
HRESULT KVOEToolVisProperties::IsGeomTypeDefined(int& geomType) {
  bool restricted = false;
  if (KVOGofSetServices::IsAnOrderedSet(Owner(), 0) == S_OK && InShapeBody()) {
    if (KVOGofSetServices::IsABody(Owner()) == 1) return E_FAIL;
    restricted = true;
  }
  switch (geomType) {
    case KVOVPGlobalType:
      return restricted ? E_FAIL : S_OK;
    case KVOVPMesh:
    case KVOVPEdge:
      return S_OK;
    case KVOVPLine:
    case KVOVPPoint:
      return IsSurfaceSet() ? S_OK : E_FAIL;
    default:
      return E_FAIL;
  }
}

HRESULT KVOEToolVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType type, int& geomType,
                                                  unsigned& index) {
  // Refused before index is written, so both output values stay as the caller left them.
  if (KVOGofSetServices::IsAnOGS(Owner(), 0) == S_OK && InShapeBody()) return E_FAIL;
  index = 0;
  switch (type) {
    case KVOVPColor:
    case KVOVPOpacity:
      geomType = KVOVPMesh;
      return S_OK;
    case KVOVPSymbol:
      if (IsSurfaceSet()) {
        geomType = KVOVPPoint;
        return S_OK;
      }
      // A symbol outside a surface set is treated like a line type or width: edges for a solid
      // set, lines otherwise.
      [[fallthrough]];
    case KVOVPLineType:
    case KVOVPWidth:
      geomType = IsSolidSet() ? KVOVPEdge : KVOVPLine;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT KVOEToolVisProperties::GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                     int geomType) {
  return GetGraphicStandardProperties(values, type, geomType, IsSolidSet() ? SolidGraphic : OtherGraphic);
}

int KVOEToolVisProperties::GetStandardPropertiesToApply(char*& name) {
  name = NewEntryName(IsSolidSet() ? "Solid" : "OpenBody");
  return 1;
}

HRESULT KVOEToolVisProperties::IsEditableBy(int editorType) {
  return editorType == 2 ? E_FAIL : KVOEMechFeatStandardProperties::IsEditableBy(editorType);
}

HRESULT KVOEToolVisProperties::IsPropertyDefined(int geomType, KVOVisPropertyType type) {
  if (type == KVOVPRendering) return S_OK;
  if (type == KVOVPLayer) {
    KVOISpecObject_var body(Owner());
    KVOISpecObject_var father;
    if (body) father.Attach(body->GetFather());
    // With a father the answer is final here; without one the layer question goes on to the base
    // class.
    if (father) return KVOWoxObjectQueries::IsExactly(father, "MechanicalPart") ? S_OK : E_FAIL;
  }
  return KVOEMechFeatStandardProperties::IsPropertyDefined(geomType, type);
}

KVOIVisPropertiesAbstract* KVOEToolVisProperties::GetPropertyOwner(int action, int geomType, unsigned) {
  LoadRecord();
  const KVOVisPropertyType type = GetCurrentPropertyType();
  if (type == KVOVPShow) return nullptr;
  const bool solidSet = IsSolidSet();
  // Tested before the action, so a solid set takes its layer and rendering from the root tool for
  // writes as well as reads. A body that is its own root gets null rather than itself.
  if (type == KVOVPLayer || type == KVOVPRendering) {
    if (solidSet) {
      KVOISpecObject_var root;
      root.Attach(GetRootTool(Owner()));
      if (!root || root->IsEqual(Owner())) return nullptr;
      KVOIVisProperties_var owner(root.get());
      return owner.Detach();
    }
    if (type == KVOVPLayer) return nullptr;
  }
  if (action != KVOVPRead) return nullptr;
  KVOVisPropertiesValues own;
  // A value of its own wins; the parent is considered only when this read fails.
  if (SUCCEEDED(ReadOwn(own, type, geomType))) return nullptr;
  KVOISpecObject_var parent;
  parent.Attach(GetVisuParent(Owner()));
  if (!parent) return nullptr;
  const bool parentSolidSet = KVOGofSetServices::IsASolidSet(parent) == S_OK;
  const bool parentSurfaceSet = KVOGofSetServices::IsASurfaceSet(parent, 0) == S_OK;
  if (!parentSolidSet && !parentSurfaceSet) return nullptr;
  if (!KVOZOLTVisuInternalServices::SearchOwnerForVisProperties(parent)) return nullptr;
  // Inheritance stays within one kind: solid set from solid set, or a surface set that is also a
  // body from a surface set. A solid set below a parent that is only a surface set inherits
  // nothing.
  const bool inherits = (solidSet && parentSolidSet) ||
                        (IsSurfaceSet() && KVOGofSetServices::IsABody(Owner()) == 1 && parentSurfaceSet);
  if (!inherits) return nullptr;
  KVOIVisProperties_var owner(parent.get());
  return owner.Detach();
}
