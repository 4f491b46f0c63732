#pragma once
// What the feature modeler's code extensions share: the feature they extend.
#include "KVOBaseUnknown.h"
#include "KVOSpecFeature.h"

class KVOMfExtension : public virtual KVOBaseUnknown {
 public:
  KVOSpecFeature* Feature() const { return dynamic_cast<KVOSpecFeature*>(ExtendedObject()); }
};
