#pragma once
// Static utilities of the specification tree's navigation.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVOPathElement;
class KVORep;
class KVOTrace;

class KVO_EXPORT KVOZukUtils {
 public:
  // Writes "label : " and the aliases of the path's objects from the leaf to the root, each after "/",
  // skipping those without one, then a line end; for a null path "nul value." and no line end. The
  // path's cursor is left beyond its root.
  static void DumpPathAlias(KVOTrace& trace, KVOPathElement* path, const char* label);
  static void DumpPathAlias(KVOTrace& trace, KVOPathElement* path, KVOUnicodeString& label);
  // The first descendant of the rep, depth first, with that naming context and identifier; null when
  // none. The rep itself is never a match.
  static KVORep* RetrieveRep(KVORep* rep, int context, int id);
};
