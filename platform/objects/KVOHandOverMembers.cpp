/*
 * Copies the members into a new list in their order, adding one reference to each.
 */
#include "KVOHandOverMembers.h"

KVOListPtrKVOBaseUnknown* KVOHandOverMembers(const KVOListValKVOBaseUnknown_var& members) {
  auto* list = new KVOListPtrKVOBaseUnknown();
  // The member list is indexed from 1 to Size() inclusive.
  for (int i = 1; i <= members.Size(); ++i) {
    KVOBaseUnknown* member = members[i].get();
    member->AddRef();  // the caller's reference
    list->Append(member);
  }
  return list;
}
