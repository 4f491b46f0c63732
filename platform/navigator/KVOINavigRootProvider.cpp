/*
 * Defines the identifier of KVOINavigRootProvider and makes it queryable by name.
 */
#include "KVOINavigRootProvider.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOINavigRootProvider, "{2B7F4C1E-9A35-4D62-8E0B-7C51A3D9F024}")
KVO_QUERYABLE(KVOINavigRootProvider)
