/*
 * Checks that the tool's view manager knows the view, then has the window manager activate it; the
 * feature overload finds the view manager and calls the other.
 */
#include "KVOWoxAddViewForTool.h"

#include "KVOIMfViewManager.h"
#include "KVOZukPrivateServicesAccess.h"

HRESULT KVOWoxAddViewForTool(KVOIMfViewManager* viewManager, const KVOUnicodeString& view) {
  if (!viewManager || !viewManager->IsViewDefined(view)) return E_FAIL;
  KVOIWoxWindowManager* raw = nullptr;
  KVOZukPrivateServicesAccess::GetWindowManager(raw);
  if (!raw) return E_FAIL;
  KVOIWoxWindowManager_var manager;
  manager.Attach(raw);  // GetWindowManager handed over one reference
  return manager->ActivateMultiViewerForTool(viewManager, view);
}

HRESULT KVOWoxAddViewForTool(const KVOISpecObject* feature, const KVOUnicodeString& view) {
  // The cast is there because the handle is built from a non-const pointer.
  KVOIMfViewManager_var viewManager(const_cast<KVOISpecObject*>(feature));
  if (!viewManager) return E_FAIL;
  return KVOWoxAddViewForTool(viewManager.get(), view);
}
