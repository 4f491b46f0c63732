#pragma once
// Checks a part without changing it. Kinds are bits: 1 the data model (references to features that left
// the model and update errors kept are errors, features not up to date warnings), 2 the interfaces
// (a feature that does not answer an interface every feature of its kind answers is an error), 4 the
// simulation of a behaviour named in KVOGofSimulationCheck's list ("Update": the features whose compute
// would fail are errors; another name simulates nothing). Levels are bits: 1 warnings, 2 errors.
#include <vector>

#include "KVOGofCheckInvalidity.h"

class KVOGofCheckEngine {
 public:
  enum Kind { DataModel = 1, Interfaces = 2, Simulation = 4 };
  enum Level { Warning = 1, Error = 2 };

  // Appends what the checks find, feature by feature in model order, to invalidities and answers how
  // many it appended: non-zero when something was found. Nothing for an object that is no part.
  static int Check(KVOBaseUnknown* part, int kinds, const char* behaviour, int levels,
                   std::vector<KVOGofCheckInvalidity>& invalidities);
};
