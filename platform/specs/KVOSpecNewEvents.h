#pragma once
// Names of the events a feature publishes on its default callback manager while it is updated: the
// update stamp just before the feature is computed, the update once it has been.
#include "KVOCallbackManager.h"

class KVOSpecNewEvents {
 public:
  static KVOCallbackEvent UpdateEvent() { return "KVOSpecUpdateEvent"; }
  static KVOCallbackEvent UpdateStampEvent() { return "KVOSpecUpdateStampEvent"; }
};
