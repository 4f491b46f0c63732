#pragma once
// Services of the feature modeler on a part as a whole.
// KVOMechForcePartToNotUpToDateStatus marks each listed feature of the container as needing an update,
// with what depends on it and its fathers up to the part, so that the next update of the part computes
// them again. Objects of another container, or no features, are passed over. Mode 1 only; E_INVALIDARG
// for another mode or a container that holds no features.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOUlvaneServices {
 public:
  static HRESULT KVOMechForcePartToNotUpToDateStatus(KVOBaseUnknown* container,
                                                     const KVOListValKVOBaseUnknown_var& objects, int mode);
};
