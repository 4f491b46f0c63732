#include "KVOMfElementExt.h"

#include "KVOError.h"
#include "KVOKind.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfElementExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet",
                        "Sketch", "ConstraintPRT", "Publication")
KVO_BOA(KVOIMechanicalFeature, KVOMfElementExt)
KVO_BOA(KVOIMechanicalProperties, KVOMfElementExt)
KVO_BOA(KVOIUpdateError, KVOMfElementExt)
KVO_BOA(KVOIMf3DBehavior, KVOMfElementExt)
KVO_BOA(KVOIInputDescription, KVOMfElementExt)
KVO_BOA(KVOIFeatureStateTest, KVOMfElementExt)

namespace {
// Inputs designated by attributes, in this order.
const char* const kInputAttributes[] = {"MainInput", "Profile", "OperatedBody", "Inputs"};

bool IsShapeFeature(KVOSpecFeature* f) {
  return f->IsSubTypeOf("MechanicalShapeFeature"_kind) || f->IsSubTypeOf("BooleanOperation"_kind);
}

// A main input that has left the model breaks the description: what the feature works on is unknown.
bool HasBrokenMainInput(KVOSpecFeature* f) {
  const KVOSpecAttribute* a = f->FindAttribute("MainInput");
  return a && !a->refs.empty() && !f->GetFeatureAttr("MainInput");
}
}  // namespace

KVOISpecObject_var KVOMfElementExt::GetPart() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfModel::FindPart(Feature())));
}

KVOISpecObject_var KVOMfElementExt::GetOwner() {
  KVOSpecFeature* f = Feature();
  KVOSpecFeature* father = f->IsSubTypeOf("MechanicalPart"_kind) ? nullptr : f->GetFatherFeature();
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(father));
}

int KVOMfElementExt::IsInactive() {
  return Feature()->IsActive() ? 0 : 1;
}
HRESULT KVOMfElementExt::Activate() {
  return KVOMfModel::SetActivity(Feature(), true);
}
HRESULT KVOMfElementExt::InActivate() {
  return KVOMfModel::SetActivity(Feature(), false);
}

KVOError* KVOMfElementExt::GetUpdateError() {
  KVOError* e = Feature()->GetUpdateErrorObject();
  if (e) e->AddRef();  // the caller's reference
  return e;
}

HRESULT KVOMfElementExt::SetUpdateError(KVOError* error) {
  if (!error) return E_INVALIDARG;
  Feature()->SetUpdateErrorObject(error);
  return S_OK;
}

HRESULT KVOMfElementExt::UnsetUpdateError() {
  Feature()->SetUpdateErrorObject(nullptr);
  return S_OK;
}

int KVOMfElementExt::IsInError() {
  return Feature()->GetUpdateErrorObject() ? 1 : 0;
}

HRESULT KVOMfElementExt::StartErrorDisplay() {
  return IsInError() ? Feature()->SetProperty("ErrorDisplayed") : E_FAIL;
}

HRESULT KVOMfElementExt::EndErrorDisplay() {
  Feature()->RemoveProperty("ErrorDisplayed");
  return S_OK;
}

HRESULT KVOMfElementExt::IsASolid() {
  KVOSpecFeature* f = Feature();
  bool solid = f->IsSubTypeOf("MechanicalPart"_kind) || f->IsSubTypeOf("MechanicalTool"_kind) ||
               IsShapeFeature(f) || f->IsSubTypeOf("Solid"_kind) || f->IsSubTypeOf("GSMSolid"_kind);
  return solid ? S_OK : E_FAIL;
}

HRESULT KVOMfElementExt::IsAShape() {
  // 3D geometry (shape features, points, lines, planes, surfaces, clouds) is a shape; what kind of
  // shape is told by the solid, dimension, infinite-result, special-shape and cloud interfaces.
  KVOSpecFeature* f = Feature();
  return f->IsSubTypeOf("Solid"_kind) || f->IsSubTypeOf("GeometricalElement3D"_kind) ? S_OK : E_FAIL;
}

HRESULT KVOMfElementExt::IsADatum() {
  // A datum is geometry made from no input; a shape feature always stands on a profile or a body,
  // even the first one of a body, which has no main input.
  KVOSpecFeature* f = Feature();
  return f->IsSubTypeOf("GeometricalElement3D"_kind) && !IsShapeFeature(f) && !f->GetFeatureAttr("MainInput")
             ? S_OK
             : E_FAIL;
}

HRESULT KVOMfElementExt::GetListOfInputs(KVOListValKVOISpecObject_var& inputs) {
  for (const char* name : kInputAttributes)
    for (KVOSpecFeature* in : Feature()->GetFeatureListAttr(name))
      inputs.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(in)));
  return S_OK;
}

HRESULT KVOMfElementExt::GetMainInput(KVOISpecObject_var& input) {
  input = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("MainInput"));
  return input ? S_OK : E_FAIL;
}

HRESULT KVOMfElementExt::GetFeatureType(int& type) {
  if (HasBrokenMainInput(Feature())) return E_FAIL;
  // A feature that reshapes the result it takes in (a pocket, a fillet) modifies its main input.
  type = Feature()->GetFeatureAttr("MainInput") ? 1 : 0;
  return S_OK;
}

HRESULT KVOMfElementExt::IsTreeVisible() {
  return Feature()->HasProperty("TreeHidden") ? E_FAIL : S_OK;
}
HRESULT KVOMfElementExt::IsDisplayable() {
  return Feature()->HasProperty("NoDisplay") ? E_FAIL : S_OK;
}
