#include "KVOZukCmdServices.h"

#include <memory>

#include "KVOBaseUnknown_WR.h"
#include "KVOListVal.h"

namespace {
// Made on first use and freed when the library is unloaded (one kept for the process would leak at
// each unload); weak references keep no part alive.
std::unique_ptr<KVOListVal<KVOBaseUnknown_WR>> g_parts;
}  // namespace

void KVOZukCmdServices::AddPartBeforeUndoReorder(const KVOBaseUnknown_var& part) {
  if (!part) return;
  if (!g_parts) g_parts = std::make_unique<KVOListVal<KVOBaseUnknown_WR>>();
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
