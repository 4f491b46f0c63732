/*
 * Defines the identifier of a method-free marker; answering the query is the information.
 */
#include "KVOIMfInfiniteResult.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfInfiniteResult, "{5FE5FF5A-7358-408C-9EE2-748DB0697508}")
KVO_QUERYABLE(KVOIMfInfiniteResult)
