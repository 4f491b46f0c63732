/*
 * Supplies KVOIOmbRestore's interface identifier and makes the interface queryable.
 */
#include "KVOIOmbRestore.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIOmbRestore, "{5B0E2C61-94D7-4E3A-A8F1-3C7D29B6E104}")
KVO_QUERYABLE(KVOIOmbRestore)
