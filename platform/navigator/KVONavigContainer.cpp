/*
 * Answers for a controller's tree by passing requests on to the controller. After Forget,
 * GetRootObjects still empties the list but fails, and ClearSelection does no more than count the
 * call.
 */
#include "KVONavigContainer.h"

#include "KVONavigController.h"

KVO_IMPLEMENT_CLASS(KVONavigContainer, Implementation, KVOBaseUnknown)

KVONavigContainer::KVONavigContainer(KVONavigController* controller) : _controller(controller) {}

KVONavigContainer::~KVONavigContainer() = default;

HRESULT KVONavigContainer::GetRootObjects(KVOListValKVOBaseUnknown_var& roots) {
  roots.RemoveAll();
  if (!_controller) return E_FAIL;
  for (int i = 1; i <= _controller->GetRootCount(); ++i)
    roots.Append(KVOBaseUnknown_var(_controller->GetRoot(i)));
  return S_OK;
}

void KVONavigContainer::ClearSelection() {
  ++_clears;
  if (_controller) _controller->ClearSelection();
}
