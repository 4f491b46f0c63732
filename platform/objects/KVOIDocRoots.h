#pragma once
// The roots of a document: a new list that the caller deletes.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIDocRoots_METHODS(M) M(KVOListValKVOBaseUnknown_var*, GiveDocRoots, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocRoots, KVOBaseUnknown)
