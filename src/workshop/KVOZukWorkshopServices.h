#pragma once
// Services the part's commands and headers share.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOTypes.h"

class KVO_EXPORT KVOZukWorkshopServices {
 public:
  // Whether the isolate command may be offered for the object: true for an import whose link is
  // broken (break status 1); otherwise only for a feature that answers KVOIIsolate, lies in a part
  // container and is none of the objects its part refuses to delete or cut.
  static unsigned char IsIsolateAvailable(const KVOBaseUnknown_var& object);
};
