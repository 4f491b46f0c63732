#pragma once
// A product in the specification tree: its part number as its text, and its children (the products it
// holds, its public containers, its connectors) in model order; a public container shows its name and
// its publications, a positioned material its name and the materials applied under it.
#include "KVOINavigateObject.h"
#include "KVOMfExtension.h"

class KVOPrdNavigateExt : public KVOINavigateObject, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOListValKVOUnicodeString* GetIdentificators() override;
  // Null for a product without children, as for a leaf.
  KVOListValKVOBaseUnknown_var* GetChildren() override;
};
