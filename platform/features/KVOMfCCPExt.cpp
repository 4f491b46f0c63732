/*
 * Answers what copying and dropping a feature need: its inputs, its direction, and whether it may
 * be copied or dropped on a target.
 */
#include "KVOMfCCPExt.h"

#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfCCPExt, CodeExtension, KVOBaseUnknown, "MechanicalFeature", "MechanicalSet")
KVO_BOA(KVOIMechanicalCCP, KVOMfCCPExt)

HRESULT KVOMfCCPExt::GetInputs(KVOListValKVOBaseUnknown_var& inputs) {
  KVOSpecFeature* f = Feature();
  if (!f) return E_FAIL;
  // Each attribute is scanned for features; one referenced by two attributes is listed once.
  for (const KVOSpecAttribute& a : f->GetAttributes())
    for (KVOSpecFeature* input : f->GetFeatureListAttr(a.name)) {
      KVOBaseUnknown_var handle(static_cast<KVOISpecObject*>(input));
      if (!inputs.Locate(handle)) inputs.Append(handle);
    }
  return S_OK;
}

int KVOMfCCPExt::CanBeDroppedOn(KVOPathElement* path) {
  KVOSpecFeature* f = Feature();
  KVOSpecFeature* target = nullptr;
  // Walks back from the path's end, so the deepest element that is a feature becomes the target.
  for (int i = path ? path->GetSize() : 0; i >= 1 && !target; --i)
    target = KVOSpecFeature::From(path->GetElement(i));
  // Dropping a feature on itself or its own descendant would close a loop in the tree.
  if (!f || !target || target == f || f->IsAncestorOf(target)) return 0;
  return KVOMfModel::FindPart(target) == KVOMfModel::FindPart(f) ? 1 : 0;
}

HRESULT KVOMfCCPExt::GetDirection(KVOMathVector& direction) {
  KVOSpecFeature* f = Feature();
  if (!f || !f->IsSubTypeOf("MechanicalFormFeature")) return E_FAIL;
  // Unset components give (0, 0, 1).
  direction = KVOMathVector(f->GetDoubleAttr("DirectionX", 0), f->GetDoubleAttr("DirectionY", 0),
                            f->GetDoubleAttr("DirectionZ", 1));
  return S_OK;
}

int KVOMfCCPExt::CanBeCopied() {
  KVOSpecFeature* f = Feature();
  return f ? f->GetIntegerAttr("CopyAnswer", 1) : 0;
}
