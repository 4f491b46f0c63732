#pragma once
// The script's actions on the history of a part, through the feature modeler's own operations: move
// features after, before or inside others (the reorder operation), make the in-work object of a
// feature the part's current feature, and featurize a face of a feature's result.
#include "KVOHostCCPActions.h"

class KVOHostModelActions {
 public:
  // Paths are named as the copy and paste actions name them.
  static void Add(KVOHostScript& script, std::ostream& out, KVOHostCCPActions::Resolve resolve,
                  KVOHostCCPActions::Text text);
};
