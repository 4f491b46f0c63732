#pragma once
// The knowledge language's context of evaluation: its dictionary of types, one for the process.
#include "KVOCkeDictionary.h"

class KVOCkeEquationContext {
 public:
  // Never null.
  static KVOCkeDictionary* GetDictionary();
};
