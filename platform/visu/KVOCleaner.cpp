#include "KVOCleaner.h"

#include <vector>

#include "KVONotification.h"

namespace {
std::vector<KVONotification*>& Pending() {
  static std::vector<KVONotification*> pending;
  return pending;
}
}  // namespace

void KVOCleaner::DeleteOnTransactionEnd(KVONotification* notification) {
  if (!notification) return;
  notification->AddRef();
  Pending().push_back(notification);
}

void KVOCleaner::EndTransaction() {
  std::vector<KVONotification*> kept;
  kept.swap(Pending());
  for (KVONotification* n : kept) n->Release();
}

int KVOCleaner::CountPending() {
  return static_cast<int>(Pending().size());
}
