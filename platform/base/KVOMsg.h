#pragma once
// A message text with its parameters put in: a text taken from a catalog (KVOMsgCatalog::GetCatalogMsg)
// or any other, whose /p1../p9 take the parameters given. A parameter not given stays visible as /pN.
#include "KVOUnicodeString.h"

class KVOMsg {
 public:
  static KVOUnicodeString BuildMessage(const KVOUnicodeString& text, const KVOUnicodeString* params = nullptr,
                                       int nbParams = 0);
};
