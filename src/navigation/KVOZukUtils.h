#pragma once
// Static utilities of the specification tree's navigation.
#include "KVOInterface.h"

class KVORep;

class KVO_EXPORT KVOZukUtils {
 public:
  // The first descendant of the rep, depth first, with that naming context and identifier; null when
  // none. The rep itself is never a match.
  static KVORep* RetrieveRep(KVORep* rep, int context, int id);
};
