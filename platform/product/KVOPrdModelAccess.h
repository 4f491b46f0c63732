#pragma once
// The product model's access object, _MA: the key of a product's context attribute, which names the
// product-context repository of the product's container ("PRDCTXREPO"). The key is of no one product:
// a product's attribute access takes it for any product, and each key handed out is the caller's.
#include "KVOISpecAttrKey.h"

class KVOPrdModelAccess {
 public:
  static const KVOPrdModelAccess _MA;

  const char* GetProductContextName() const { return "ProductContext"; }
  KVOISpecAttrKey_var GetProductContextKey() const;
};
