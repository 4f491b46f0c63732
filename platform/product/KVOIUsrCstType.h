#pragma once
// The type of a constraint as the user sees it: the resource catalog of its icon and texts,
// "KVOCst" followed by the constraint's late type.
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIUsrCstType_METHODS(M) M(KVOString, GetResourceCatalogName, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUsrCstType, KVOBaseUnknown)
