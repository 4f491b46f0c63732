#pragma once
// Services the part's commands and headers share.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOTypes.h"

class KVO_EXPORT KVOZukWorkshopServices {
 public:
  // Whether B-Rep edition is on: 0 at load; nothing here sets it, other libraries set it directly.
  static unsigned char _BRepEdition;

  static unsigned char IsBRepEdition() { return _BRepEdition; }
  static void SetBRepEdition(unsigned char value) { _BRepEdition = value; }

  // Whether the isolate command may be offered for the object: true for an import whose link is
  // broken (break status 1); otherwise only for a feature that answers KVOIIsolate, lies in a part
  // container and is none of the objects its part refuses to delete or cut.
  static unsigned char IsIsolateAvailable(const KVOBaseUnknown_var& object);
};
