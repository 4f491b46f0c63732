#pragma once
// The script's action on the part-infrastructure settings: a setting written as the user's check
// buttons write it, so that what reads it (the specification tree among others) follows; the level
// switches of the feature modeler and the features of the object modeler's session.
#include <ostream>

class KVOHostScript;

class KVOHostSettingActions {
 public:
  static void Add(KVOHostScript& script, std::ostream& out);
};
