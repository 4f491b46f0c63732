#include "KVOZukCmdServices.h"

#include "KVOBaseUnknown_WR.h"
#include "KVOListVal.h"

namespace {
// Made on first use and kept for the process; weak references keep no part alive.
KVOListVal<KVOBaseUnknown_WR>* g_parts = nullptr;
}  // namespace

void KVOZukCmdServices::AddPartBeforeUndoReorder(const KVOBaseUnknown_var& part) {
  if (!part) return;
  if (!g_parts) g_parts = new KVOListVal<KVOBaseUnknown_WR>;
  g_parts->Append(KVOBaseUnknown_WR(part.get()));
}

void KVOZukCmdServices::ReleasePartAfterUndoReorder(const KVOBaseUnknown_var& part) {
  if (!part || !g_parts) return;
  g_parts->RemoveValue(KVOBaseUnknown_WR(part.get()));
}

int KVOZukCmdServices::IsPartOnUndoReorder(const KVOBaseUnknown_var& part) {
  if (!part || !g_parts) return 0;
  return g_parts->Locate(KVOBaseUnknown_WR(part.get()), 1) ? 1 : 0;
}
