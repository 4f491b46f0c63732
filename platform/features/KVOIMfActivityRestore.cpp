/*
 * Defines the ID for restoring activity after the part is initialised.
 */
#include "KVOIMfActivityRestore.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfActivityRestore, "{7D2F4A60-95E1-4B3C-A8D7-16F0C2B9E384}")
KVO_QUERYABLE(KVOIMfActivityRestore)
