#pragma once
// The product factory of a product container ("KVOProdCont").
#include "KVOIAsmPiecesFactory.h"

class KVOPrdPiecesFactoryExt : public KVOIAsmPiecesFactory {
  KVO_DECLARE_CLASS
 public:
  HRESULT CreateProduct(KVOBaseUnknown_var& product, const char* partNumber, int root, int reserved) override;
};
