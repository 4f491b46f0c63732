#pragma once
// What a part container tells the import of elements from other documents: the product a path reaches
// them through, the deepest element of the path that is a product (KVOIProduct); E_FAIL and null when
// the path holds none, E_INVALIDARG for a null path.
#include "KVOInterface.h"
#include "KVOPathElement.h"

#define KVOIMfInternalImportFactory_METHODS(M) \
  M(HRESULT, GetProductOfPath, (KVOPathElement * path, KVOBaseUnknown_var & product), (path, product), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfInternalImportFactory, KVOBaseUnknown)
