/*
 * Answers several interfaces on a part by reading and writing the part feature's own attributes
 * and children, so each call sees the model as it stands. The current feature goes through
 * KVOMfModel, and the current tool is worked out from it instead of being stored. Working supports
 * are reached through a set that is a direct child of the part.
 */
#include "KVOMfPartExt.h"

#include "KVOKind.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPartExt, CodeExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOIPrtPart, KVOMfPartExt)
KVO_BOA(KVOIPrtManagement, KVOMfPartExt)
KVO_BOA(KVOIPartRequest, KVOMfPartExt)
KVO_BOA(KVOIHYXWorkingSupportFactory, KVOMfPartExt)

namespace {
void AppendAll(const std::vector<KVOSpecFeature*>& features, KVOListValKVOBaseUnknown_var& list) {
  for (KVOSpecFeature* f : features) list.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
}
}  // namespace

KVOISpecObject_var KVOMfPartExt::GetCurrentFeature() {
  return AsSpec(KVOMfModel::GetCurrentFeature(Feature()));
}

HRESULT KVOMfPartExt::SetCurrentFeature(KVOISpecObject* feature) {
  return KVOMfModel::SetCurrentFeature(Feature(), KVOSpecFeature::From(feature));
}

KVOISpecObject_var KVOMfPartExt::GetMainBody() {
  return AsSpec(Feature()->GetFeatureAttr("MainBody"));
}
KVOIBasicTool_var KVOMfPartExt::GetCurrentTool() {
  KVOSpecFeature* part = Feature();
  // Climbs from the current feature to the nearest container below the part: with a pad of a body
  // current, that body is the tool. The main body answers when the climb reaches the part or there
  // is no current feature.
  for (KVOSpecFeature* f = KVOMfModel::GetCurrentFeature(part); f && f != part; f = f->GetFatherFeature())
    if (KVOMfModel::IsContainerLike(f)) return KVOIBasicTool_var(static_cast<KVOISpecObject*>(f));
  return KVOIBasicTool_var(static_cast<KVOISpecObject*>(part->GetFeatureAttr("MainBody")));
}

HRESULT KVOMfPartExt::SetCurrentTool(KVOIBasicTool* tool) {
  KVOSpecFeature* f = KVOSpecFeature::From(tool);
  // The part itself is refused although it is a container, since GetCurrentTool stops before it
  // and could not give it back.
  if (!f || f == Feature() || !KVOMfModel::IsContainerLike(f)) return E_INVALIDARG;
  return KVOMfModel::SetCurrentFeature(Feature(), f);
}

KVOISpecObject_var KVOMfPartExt::GetExternalReferenceBody() {
  return AsSpec(Feature()->GetFeatureAttr("ExternalReferences"));
}
KVOISpecObject_var KVOMfPartExt::GetIsolatedExternalReferenceBody() {
  return AsSpec(Feature()->GetFeatureAttr("IsolatedExternalReferences"));
}

HRESULT KVOMfPartExt::SetMainBody(KVOISpecObject* body) {
  KVOSpecFeature* b = KVOSpecFeature::From(body);
  // Only a body directly under this part can be its main body, not one nested deeper or held by
  // another part.
  if (!KVOMfModel::IsBody(b) || b->GetFatherFeature() != Feature()) return E_INVALIDARG;
  return Feature()->SetFeatureAttr("MainBody", b);
}

KVOISpecObject_var KVOMfPartExt::GetSecondReservedBody() {
  return AsSpec(Feature()->GetFeatureAttr("SecondReservedBody"));
}

HRESULT KVOMfPartExt::ListReferencePlanes(KVOListValKVOBaseUnknown_var& planes) {
  AppendAll(Feature()->GetFeatureListAttr("ReferencePlanes"), planes);
  return S_OK;
}

HRESULT KVOMfPartExt::ListFeatures(KVOListValKVOBaseUnknown_var& features) {
  AppendAll(Feature()->GetChildren(), features);
  return S_OK;
}

HRESULT KVOMfPartExt::GetWorkingSupportSet(KVOISpecObject_var& set) {
  set = NULL_var;
  for (KVOSpecFeature* child : Feature()->GetChildren())
    if (child->IsAKindOf("HYXWSupportSet"_kind)) {
      set = AsSpec(child);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT KVOMfPartExt::ListWorkingSupports(KVOListValKVOBaseUnknown_var& supports) {
  KVOISpecObject_var set;
  // Without a set the call fails and the caller's list is left as it was.
  if (FAILED(GetWorkingSupportSet(set))) return E_FAIL;
  AppendAll(KVOSpecFeature::From(set)->GetChildren(), supports);
  return S_OK;
}
