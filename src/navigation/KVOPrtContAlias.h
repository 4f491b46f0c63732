#pragma once
// The display name of a part container: the file name of its shape document without its extension,
// else the part number of its part's first product, else its user identifier, else the empty text. It
// cannot be renamed.
#include "KVOIAlias.h"

class KVO_EXPORT KVOPrtContAlias : public KVOIAlias {
  KVO_DECLARE_CLASS
 public:
  KVOUnicodeString GetAlias() override;
  void SetAlias(const KVOUnicodeString&) override {}
};
