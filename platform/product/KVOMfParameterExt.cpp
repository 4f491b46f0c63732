#include "KVOMfParameterExt.h"

#include <algorithm>

#include "KVOICkeRelation.h"
#include "KVOKind.h"
#include "KVOMfModel.h"

namespace {
// The parameter of a dimension constraint is that dimension.
int DrivesDimension(KVOBaseUnknown* object, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  KVOSpecFeature* constraint = f ? f->GetFeatureAttr("Constraint") : nullptr;
  return constraint && constraint->IsAKindOf("DimensionConstraint"_kind);
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfParameterExt, CodeExtension, KVOBaseUnknown, "MFparameter")
KVO_BOA(KVOIDimDimensionStyle, KVOMfParameterExt)
KVO_BOA(KVOICstInternal, KVOMfParameterExt)
KVO_BOA(KVOICkeParm, KVOMfParameterExt)
KVO_BOA_IF(KVOIDimConstraint, KVOMfParameterExt, DrivesDimension)

HRESULT KVOMfParameterExt::GetDisplay(int& displayed) {
  displayed = Feature()->GetIntegerAttr("Displayed", 0) ? 1 : 0;
  return S_OK;
}

HRESULT KVOMfParameterExt::SetDisplay(const unsigned char& displayed) {
  return KVOMfModel::SetParameterDisplay(Feature(), displayed != 0);
}

HRESULT KVOMfParameterExt::GetConstrainedElement(KVOBaseUnknown_var& element, int) {
  element = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Constraint"));
  return S_OK;
}

KVOString KVOMfParameterExt::Type() {
  return KVOString(Feature()->GetType());
}

KVOCke::Boolean KVOMfParameterExt::IsHidden() {
  return Feature()->HasProperty("Hidden") ? KVOCke::True : KVOCke::False;
}

HRESULT KVOMfParameterExt::SetHidden(KVOCke::Boolean hidden) {
  if (hidden) return Feature()->SetProperty("Hidden");
  Feature()->RemoveProperty("Hidden");
  return S_OK;
}

KVOCke::Boolean KVOMfParameterExt::GetBooleanValue() {
  return Feature()->GetDoubleAttr("Value") != 0.0 ? KVOCke::True : KVOCke::False;
}

HRESULT KVOMfParameterExt::GetDrivingRelation(KVOBaseUnknown_var& relation) {
  relation = NULL_var;
  KVOSpecFeature* parameter = Feature();
  for (KVOSpecFeature* f : parameter->GetPointingFeatures()) {
    if (!KVOICkeRelation_var(static_cast<KVOISpecObject*>(f))) continue;
    const std::vector<KVOSpecFeature*> outputs = f->GetFeatureListAttr("Outputs");
    if (std::find(outputs.begin(), outputs.end(), parameter) != outputs.end()) {
      relation = static_cast<KVOISpecObject*>(f);
      return S_OK;
    }
  }
  return E_FAIL;
}
