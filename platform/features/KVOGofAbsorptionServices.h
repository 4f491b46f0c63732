#pragma once
// Absorption: a shown feature that modifies its main input absorbs it (the input is shown through the
// feature's result). Each test answers S_OK (0) for yes, S_FALSE (1) for no, E_INVALIDARG for an
// object that is no feature. The positioning is accepted for the modeler's signature; the stand-in
// places nothing.
#include "KVOHandle.h"
#include "KVOTypes.h"

class KVOGofAbsorptionServices {
 public:
  // The first active feature (in the order of the features pointing to the object) that absorbs it.
  static HRESULT GetAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown_var& absorbing, int flag = 0,
                              KVOBaseUnknown* positioning = nullptr);
  // Whether an active feature placed before the reference absorbs the object, so that it is no longer
  // drawn there: S_OK with that absorber (the first in model order); with flag 1 an absorber that is the
  // reference itself counts too. E_FAIL for features without an order between them.
  static HRESULT IsAbsorbedBefore(KVOBaseUnknown* object, KVOBaseUnknown* reference, int flag,
                                  KVOBaseUnknown_var& absorber);
  // The first feature of the chain of main inputs that leads to the object (the input of its input, and
  // so on); S_FALSE and null for a feature without a main input.
  static HRESULT GetInitialMainInput(KVOBaseUnknown* object, KVOBaseUnknown_var& input);
  // Whether the object absorbs an input of its own.
  static HRESULT IsAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown* positioning = nullptr);
};
