#pragma once
// The stream of a specification container: the event it sends, on the container, as the container
// leaves its document (its features are still there).
#include "KVOCallbackManager.h"

class KVOSpecContStream {
 public:
  static KVOCallbackEvent EvtRemoveContainer() { return "KVOSpecRemoveContainer"; }
};
