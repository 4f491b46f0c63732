#pragma once
// Questions on one object of the model: the element that owns it under a federating feature, and
// whether it is a solid.
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxModelAnalyse {
 public:
  explicit KVOWoxModelAnalyse(const KVOBaseUnknown* object);

  // The element just below the first federating ancestor; the object itself when there is none.
  KVOISpecObject_var OwnerElement();
  int IsASolid();

 private:
  KVOBaseUnknown_var _object;
};
