#pragma once
// The part-infrastructure settings the update's entries read on the spot; each is 0 (off, or the
// manual update mode) when the controller cannot be made or the read fails.
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtUpdateSettings {
 public:
  // 0 manual, 1 automatic.
  static int UpdateMode();
  static int FollowUpDisplay();
  // -1 when the controller cannot be made: the hand-over to the links is then not even considered.
  static int SynchronizeLinksBeforeUpdate();
};
