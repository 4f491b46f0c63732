/*
 * Lets a shape feature hand out the body or set it holds as a child, and that tool's own children.
 * ToolOf finds the tool both for the condition that decides whether the interface is answered and
 * for the two methods.
 */
#include "KVOMfAgregatedToolExt.h"

#include "KVOMfModel.h"

namespace {
// Only a shape feature that holds a tool answers.
int HoldsATool(KVOBaseUnknown* object, const IID*) {
  return KVOMfAgregatedToolExt::ToolOf(KVOSpecFeature::From(object)) ? 1 : 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfAgregatedToolExt, CodeExtension, KVOBaseUnknown, "MechanicalShapeFeature")
KVO_BOA_IF(KVOIMfAgregatedTool, KVOMfAgregatedToolExt, HoldsATool)

KVOSpecFeature* KVOMfAgregatedToolExt::ToolOf(KVOSpecFeature* feature) {
  if (!feature) return nullptr;
  for (KVOSpecFeature* c : feature->GetChildren())
    if (KVOMfModel::IsBody(c) || KVOMfModel::IsSet(c)) return c;
  return nullptr;
}

KVOISpecObject_var KVOMfAgregatedToolExt::GetAgregatedTool() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(ToolOf(Feature())));
}

// The caller receives a new list; a tool without children gives an empty one and S_OK, and on
// failure the pointer is left as it was.
HRESULT KVOMfAgregatedToolExt::GetAgregatedFeatures(KVOListValKVOISpecObject_var** features) {
  if (!features) return E_INVALIDARG;
  KVOSpecFeature* tool = ToolOf(Feature());
  if (!tool) return E_FAIL;
  *features = new KVOListValKVOISpecObject_var;
  for (KVOSpecFeature* c : tool->GetChildren())
    (*features)->Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(c)));
  return S_OK;
}
