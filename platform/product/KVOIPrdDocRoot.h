#pragma once
// The roots of a document as the product structure sees them: a new list the caller deletes. The second
// operation is given a root and does nothing.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIPrdDocRoot_METHODS(M)                          \
  M(KVOListValKVOBaseUnknown_var*, GiveDocRoots, (), (), ) \
  M(void, SetDocRoot, (KVOBaseUnknown_var root), (root), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrdDocRoot, KVOBaseUnknown)
