#pragma once
// The behaviours the check engine can simulate on a part (KVOGofCheckEngine, kind 4).
#include "KVOListValKVOString.h"

class KVOGofSimulationCheck {
 public:
  static const char* const Update;
  // Appends the names of the behaviours, in the order the engine offers them.
  static void GetCheckList(KVOListValKVOString& names);
};
