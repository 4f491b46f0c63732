#pragma once
// Makes the products of a product container. CreateProduct makes a product named by its part number
// (none for a null or empty text) among the container's roots (root 1; no other placement is made
// here, E_INVALIDARG), with one reference in product; the last argument is the platform's and changes
// nothing. E_FAIL, product null, when the container is a part document's that has its product already:
// a part document holds one.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIAsmPiecesFactory_METHODS(M)                                                                     \
  M(HRESULT, CreateProduct, (KVOBaseUnknown_var & product, const char* partNumber, int root, int reserved), \
    (product, partNumber, root, reserved), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIAsmPiecesFactory, KVOBaseUnknown)
