#pragma once
// A feature that takes what it is built from from an import: SetInput hands it the import's source,
// which it takes up to date (a platform error when the source cannot be computed); E_INVALIDARG for null.
#include "KVOInterface.h"

#define KVOIMfInput_METHODS(M) M(HRESULT, SetInput, (const KVOBaseUnknown_var& source), (source), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfInput, KVOBaseUnknown)
