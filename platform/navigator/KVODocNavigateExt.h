#pragma once
// A document in the specification tree: its name (the file it was read from or saved to, without the
// folder) as its text, and its roots as its children.
#include "KVOINavigateObject.h"

class KVODocNavigateExt : public KVOINavigateObject {
  KVO_DECLARE_CLASS
 public:
  // Null for a document never read nor saved, which has no name yet.
  KVOListValKVOUnicodeString* GetIdentificators() override;
  // Null for a document without roots, as for a leaf.
  KVOListValKVOBaseUnknown_var* GetChildren() override;
};
