#pragma once
// Members of a container as a caller of KVOIContainer::ListMembers takes them: a new list, which the
// caller deletes, of pointers that each hold one reference for the caller.
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOListValKVOBaseUnknown_var.h"

KVOListPtrKVOBaseUnknown* KVOHandOverMembers(const KVOListValKVOBaseUnknown_var& members);
