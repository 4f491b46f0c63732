/*
 * Finds the feature a drop path points at, judges the drop, then has a reorder operation carry out
 * the move. The drop runs the validity check itself, so a refused target is never moved to,
 * whether or not the caller asked first. Both methods clear the error on entry, and the drop alone
 * fills it, for a refusal as for a failed move.
 */
#include "KVOMfUserFeatureDragExt.h"

#include "KVODruServicesAccess.h"
#include "KVOIDruReorderOperation.h"
#include "KVOIMechanicalCCP.h"
#include "KVOMfModel.h"

KVO_IMPLEMENT_EXTENSION(KVOMfUserFeatureDragExt, CodeExtension, KVOBaseUnknown, "UserFeature")
KVO_BOA(KVOIDruDragAndDrop, KVOMfUserFeatureDragExt)

namespace {
KVOSpecFeature* TargetOf(KVOPathElement* path) {
  KVOSpecFeature* target = nullptr;
  // Elements count from 1 and are tried from the last, so the deepest feature on the path wins; a
  // null or empty path gives null.
  for (int i = path ? path->GetSize() : 0; i >= 1 && !target; --i)
    target = KVOSpecFeature::From(path->GetElement(i));
  return target;
}
}  // namespace

HRESULT KVOMfUserFeatureDragExt::IsElementValidForDrop(KVOPathElement* path, KVOError*& error) {
  error = nullptr;
  KVOIMechanicalCCP_var ccp(static_cast<KVOISpecObject*>(Feature()));
  // The climb starts at the target itself, so a drop beside a feature held at any depth in an
  // instance is refused as well.
  for (KVOSpecFeature* up = TargetOf(path); up; up = up->GetFatherFeature())
    if (up->IsSubTypeOf("UserFeature")) return E_FAIL;
  return ccp && ccp->CanBeDroppedOn(path) ? S_OK : E_FAIL;
}

HRESULT KVOMfUserFeatureDragExt::DoDragAndDrop(KVOPathElement* path, KVOError*& error) {
  error = nullptr;
  KVOSpecFeature* f = Feature();
  KVOSpecFeature* target = TargetOf(path);
  HRESULT hr = IsElementValidForDrop(path, error);
  KVOIDruReorderOperation* raw = nullptr;
  if (SUCCEEDED(hr)) hr = KVODruServicesAccess::CreateDruReorderOperation(raw);
  if (SUCCEEDED(hr) && raw) {
    KVOIDruReorderOperation_var operation(raw);
    raw->Release();  // the handle keeps its own
    KVOListValKVOBaseUnknown_var moved;
    moved.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
    const bool inside = KVOMfModel::IsContainerLike(target);
    hr = operation->Start();
    if (SUCCEEDED(hr)) hr = operation->SetObjectsToMove(moved);
    if (SUCCEEDED(hr))
      hr = operation->SetDestination(static_cast<KVOISpecObject*>(target),
                                     inside ? KVODruReorderInside : KVODruReorderAfter);
    if (SUCCEEDED(hr)) hr = operation->Move();
    // Reached after a failed step too; hr still holds the first failure.
    operation->End();
  }
  if (FAILED(hr))
    error = new KVOError(
        KVOUnicodeString("The user feature " + f->GetAlias().str() + " cannot be placed there."));
  return FAILED(hr) ? E_FAIL : S_OK;
}
