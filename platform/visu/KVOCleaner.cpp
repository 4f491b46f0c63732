#include "KVOCleaner.h"

#include <vector>

#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOHandle.h"
#include "KVONotification.h"
#include "KVOVisManager.h"

namespace {
// Not destroyed at exit: what is left then may belong to a library already unloaded.
std::vector<KVOClassHandle<KVONotification>>& Pending() {
  static auto* pending = new std::vector<KVOClassHandle<KVONotification>>;
  return *pending;
}
}  // namespace

void KVOCleaner::DeleteOnTransactionEnd(KVONotification* notification) {
  if (!notification) return;
  KVOGraphicPropertiesTransactionManager* properties = KVOGraphicPropertiesTransactionManager::Get();
  const bool open = KVOVisManager::GetVisManager()->IsDelivering() || properties->IsInTransaction();
  properties->Release();  // Get handed one over
  if (!open) return;
  Pending().emplace_back(notification);
}

void KVOCleaner::EndTransaction() {
  // Released outside the list: a release may run code that defers another notification.
  std::vector<KVOClassHandle<KVONotification>> kept;
  kept.swap(Pending());
}

int KVOCleaner::CountPending() {
  return static_cast<int>(Pending().size());
}
