#pragma once
// How the update's reports name a feature and its error.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOUpdateErrorText {
 public:
  // Its alias; empty when it has none.
  static KVOUnicodeString AliasOf(KVOBaseUnknown* object);
  // The diagnosis of the update error the object keeps; "Error" when it keeps none or no update error.
  static KVOUnicodeString DiagnosisOf(KVOBaseUnknown* object);
};
