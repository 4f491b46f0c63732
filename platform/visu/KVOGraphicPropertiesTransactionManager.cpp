/*
 * Counts nested transactions for the one manager of the process and dispatches an event only at
 * the outermost begin and end. With two nested begins the depth goes 0, 1, 2, and then 1, 0 on the
 * ends; just the first and last steps dispatch. Each BeginTransaction therefore needs its own
 * EndTransaction.
 */
#include "KVOGraphicPropertiesTransactionManager.h"

#include "KVOCleaner.h"
#include "KVOHandle.h"
#include "KVONotification.h"

KVO_IMPLEMENT_CLASS(KVOGraphicPropertiesTransactionManager, Implementation, KVOBaseUnknown)

namespace {
// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = [] {
  // Gives back the caller's reference; the process's own keeps the manager alive.
  KVOGraphicPropertiesTransactionManager::Get()->Release();
  return true;
}();
}  // namespace

KVOGraphicPropertiesTransactionManager* KVOGraphicPropertiesTransactionManager::Get() {
  static KVOGraphicPropertiesTransactionManager* manager = [] {
    auto* m = new KVOGraphicPropertiesTransactionManager();
    m->AddRef();  // the process's own reference
    return m;
  }();
  manager->AddRef();  // the caller's
  return manager;
}

KVOCallbackEvent KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_BEGIN_TRANSACTION() {
  return "GRAPHICPROPERTIES_BEGIN_TRANSACTION";
}

KVOCallbackEvent KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_END_TRANSACTION() {
  return "GRAPHICPROPERTIES_END_TRANSACTION";
}

void KVOGraphicPropertiesTransactionManager::BeginTransaction() {
  // The depth rises before the dispatch, so begin subscribers already find the transaction open.
  if (_depth++ > 0) return;
  KVOClassHandle<KVONotification> n(new KVONotification);
  GetDefaultCallbackManager(this)->DispatchCallbacks(GRAPHICPROPERTIES_BEGIN_TRANSACTION(), n.get());
}

HRESULT KVOGraphicPropertiesTransactionManager::EndTransaction() {
  if (_depth == 0) return E_FAIL;
  if (--_depth > 0) return S_OK;
  {
    KVOClassHandle<KVONotification> n(new KVONotification);
    GetDefaultCallbackManager(this)->DispatchCallbacks(GRAPHICPROPERTIES_END_TRANSACTION(), n.get());
  }
  // Runs once the end event has been delivered, and not for inner transactions.
  KVOCleaner::EndTransaction();
  return S_OK;
}
