#include "KVOZukUtils.h"

#include "KVORep.h"

KVORep* KVOZukUtils::RetrieveRep(KVORep* rep, int context, int id) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  if (!children) return nullptr;
  for (KVORep* child : *children) {
    if (!child) break;
    // The identifier is the one stamped with the naming context: the feature's persistent number.
    if (child->GetNamingContext() == context && child->GetVAVId() == static_cast<unsigned>(id)) return child;
    if (KVORep* found = RetrieveRep(child, context, id)) return found;
  }
  return nullptr;
}
