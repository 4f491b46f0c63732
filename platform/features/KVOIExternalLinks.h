#pragma once
// The links of a document to what lies outside it: each answers KVOISynchronize.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIExternalLinks_METHODS(M) M(HRESULT, ListLinks, (KVOListValKVOBaseUnknown_var & links), (links), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIExternalLinks, KVOBaseUnknown)
