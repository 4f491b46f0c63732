#pragma once
// The navigation of geometrical elements (datums): the positioned axis under the node while the
// import-position level is on, and the import text after the alias of an imported element.
#include "KVOPrtGraphNavig.h"

class KVO_EXPORT KVOMechDatumNavigObject : public KVOPrtGraphNavig {
  KVO_DECLARE_CLASS
 public:
  // The alias, followed by "(import text)" when the element is imported; "no name" without an alias.
  KVOListValKVOUnicodeString* GetIdentificators() override;
  // Empty, or the positioned axis alone.
  KVOListValKVOBaseUnknown_var* GetChildren() override;
};
