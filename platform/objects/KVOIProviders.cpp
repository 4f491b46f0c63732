/*
 * Holds KVOIProviders's interface identifier and makes the interface queryable.
 */
#include "KVOIProviders.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIProviders, "{4EF81F72-7E19-4349-9ECE-773C927CE6BB}")
KVO_QUERYABLE(KVOIProviders)
