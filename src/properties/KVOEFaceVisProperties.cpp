/*
 * Handles the colour and opacity of a face feature, treated as mesh properties, and paints them on
 * the face's cells in a body's display. Values set on the feature itself come first; the father's
 * visual properties serve as owner when it has none. Several methods hold the result of
 * OwnerSearchOff for a scope, to read the feature's own values apart from that search.
 * ApplyFaceColors combines own values, those of the topological node and those found through the
 * owner.
 */
#include "KVOEFaceVisProperties.h"

#include "KVOBrpScope.h"
#include "KVOColorFeatures.h"
#include "KVOError.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIColorFace.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfBRep.h"
#include "KVOModifyVisProperties.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_EXTENSION(KVOEFaceVisProperties, DataExtension, KVOEMechFeatVisProperties, "FeatureRSUR")
KVO_BOA(KVOIVisProperties, KVOEFaceVisProperties)
KVO_TIE_IF(KVOIColorFace, KVOEFaceVisProperties, IsABRepFeatureForColor)

int IsABRepFeatureForColor(KVOBaseUnknown* object, const IID* iid) {
  if (!iid || !(*iid == IID_KVOIColorFace) || !object || !KVOIMfBRep_var(object)) return 0;
  return KVOColorFeatures::IsColorFeature(object) ? 1 : 0;
}

HRESULT KVOEFaceVisProperties::IsGeomTypeDefined(int& geomType) {
  return geomType == KVOVPMesh ? S_OK : E_FAIL;
}

HRESULT KVOEFaceVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType type, int& geomType,
                                                  unsigned& index) {
  index = 0;
  // For other types geomType is left as the caller had it, though index is already 0.
  if (type != KVOVPColor && type != KVOVPOpacity) return E_FAIL;
  geomType = KVOVPMesh;
  return S_OK;
}

KVOIVisPropertiesAbstract* KVOEFaceVisProperties::GetPropertyOwner(int action, int geomType, unsigned index) {
  // Only reading falls back on an owner; for any other action null is returned.
  if (action != KVOVPRead) return nullptr;
  {
    // The search must be off here, as this method is itself what names the owner. The inner block
    // ends that state before the father is looked up.
    auto ownOnly = OwnerSearchOff();
    KVOVisPropertiesValues values;
    if (GetPropertiesAtt(values, GetCurrentPropertyType(), geomType, index, 0) == S_OK) return nullptr;
  }
  KVOISpecObject_var self(Owner());
  KVOISpecObject_var father;
  if (self) father.Attach(self->GetFather());
  KVOIVisProperties_var owner(father.get());
  // Detach hands the reference to the caller, who has to release it.
  return owner ? owner.Detach() : nullptr;
}

HRESULT KVOEFaceVisProperties::ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index,
                                                  int mode) {
  // The record is loaded before the reset and saved after it, so the reset works on the stored
  // values and its result is kept.
  LoadRecord();
  auto ownOnly = OwnerSearchOff();
  SetCurrentPropertyType(type);
  KVOExtIVisProperties::ResetPropertiesAtt(type, geomType, index, mode);
  SaveRecord();
  // What is left of colour and opacity decides whether the colour feature is still needed. Any other
  // single type was removed all the same, but tells nothing of that.
  if (type != KVOVPColor && type != KVOVPOpacity && type != KVOVPAllPropertyType) return E_FAIL;
  KVOVisPropertiesValues left;
  // The type just reset is taken as gone without asking, while a reset of all types asks for both.
  // Resetting colour on a feature with its own opacity gives S_OK; with no opacity of its own, it
  // gives 1.
  const bool colour = type != KVOVPColor && GetPropertiesAtt(left, KVOVPColor, geomType, 0, 0) == S_OK;
  const bool opacity = type != KVOVPOpacity && GetPropertiesAtt(left, KVOVPOpacity, geomType, 0, 0) == S_OK;
  // The 1 is a success code too, so a caller must compare with S_OK to learn that nothing is left.
  return colour || opacity ? S_OK : 1;
}

void KVOEFaceVisProperties::TakeNodeValues(KVOBaseUnknown* geometry, KVOBaseUnknown* firstCell,
                                           KVOVisPropertiesValues& values, HRESULT& colour,
                                           HRESULT& opacity) {
  KVOIGeometricalElement_var element(geometry);
  KVOClassHandle<KVOBrpScope> scope = element ? element->GetBRepScope() : KVOClassHandle<KVOBrpScope>();
  KVOListValKVOBaseUnknown_var nodes;
  // On these early returns values and both statuses stay untouched, and the caller goes on with
  // what it had.
  if (!scope || FAILED(scope->FindNodesAssociatedToObject(firstCell, nodes)) || nodes.Size() == 0) return;
  KVOVisPropertiesValues node;
  if (KVOGofVisPropServices::GetVisPropertiesFromNode(nodes[1].get(), node) != S_OK) return;
  KVOIVisProperties_var standards(geometry);
  KVOVisPropertiesValues standard;
  // A node value is taken only if it differs from the standard. Setting the status to S_OK then
  // keeps the caller from reading that type again and overwriting it.
  if (colour == KVO_VIS_STANDARD_VALUE_ONLY && standards &&
      SUCCEEDED(standards->GetStandardProperties(standard, KVOVPColor, KVOVPMesh)) &&
      KVOColorFeatures::Differs(node, standard, KVOVPColor)) {
    values.CopyProperty(node, KVOVPColor);
    colour = S_OK;
  }
  if (opacity == KVO_VIS_STANDARD_VALUE_ONLY && standards &&
      SUCCEEDED(standards->GetStandardProperties(standard, KVOVPOpacity, KVOVPMesh)) &&
      KVOColorFeatures::Differs(node, standard, KVOVPOpacity)) {
    values.CopyProperty(node, KVOVPOpacity);
    opacity = S_OK;
  }
}

HRESULT KVOEFaceVisProperties::ApplyFaceColors(const KVOISpecObject_var& geometry,
                                               const KVOBaseUnknown_var& body) {
  KVOI3DGeoVisu_var visu(body.get());
  KVOIMfBRep_var brep(Owner());
  if (!geometry || !visu || !brep) return E_FAIL;
  KVOListValKVOBaseUnknown_var cells;
  KVOTry {
    brep->GetCellsInGeometry(geometry.get(), cells);
  }
  KVOCatch(KVOError, error) {
    // The face is lost in that geometry: the cells the feature that made it still gives stand for it.
    error->Flush();
    // Cells gathered before the error are dropped, so that they do not mix with the replacements.
    cells.RemoveAll();
    KVOGofVisPropServices::SolveBrepFeatureIfFailed(geometry.get(), Owner(), cells);
  }
  KVOEndTry;
  // With no cells there is nothing to paint, which is no failure; the use of cells[1] below relies
  // on this check.
  if (cells.Size() == 0) return S_OK;

  KVOVisPropertiesValues values;
  HRESULT colour, opacity;
  {
    auto ownOnly = OwnerSearchOff();
    colour = GetPropertiesAtt(values, KVOVPColor, KVOVPMesh, 0, 0);
    opacity = GetPropertiesAtt(values, KVOVPOpacity, KVOVPMesh, 0, 0);
  }
  if (colour == KVO_VIS_STANDARD_VALUE_ONLY || opacity == KVO_VIS_STANDARD_VALUE_ONLY)
    TakeNodeValues(geometry.get(), cells[1].get(), values, colour, opacity);
  // The owner search is on again here, so a type still without a value can get one from the
  // father. If colour is the feature's own and opacity is not, only opacity is read again.
  if (colour != S_OK) GetPropertiesAtt(values, KVOVPColor, KVOVPMesh, 0, 0);
  if (opacity != S_OK) GetPropertiesAtt(values, KVOVPOpacity, KVOVPMesh, 0, 0);
  // These lists count from 1, and each cell gets its own path and the same values.
  for (int i = 1; i <= cells.Size(); ++i)
    visu->ModifyRep(KVOModifyVisProperties(Owner(), KVOPathElement(cells[i].get()), KVOVPMesh,
                                           KVOVPAllPropertyType, values));
  return S_OK;
}
