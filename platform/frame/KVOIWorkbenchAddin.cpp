/*
 * Defines the identifier of KVOIWorkbenchAddin and registers it for query by name.
 */
#include "KVOIWorkbenchAddin.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWorkbenchAddin, "{5E0B8D27-1F63-4C9A-B7D4-3A6C2E9F1B05}")
KVO_QUERYABLE(KVOIWorkbenchAddin)
