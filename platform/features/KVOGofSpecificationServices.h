#pragma once
// Relations between features that the pointing attributes do not tell.
#include "KVOHandle.h"
#include "KVOTypes.h"

class KVOGofSpecificationServices {
 public:
  // Whether X inserts an added volume on E: X is a boolean operation working on E (its main input) and
  // operating a body. S_OK with Y the result of that body (its last active shape feature, else the body
  // itself); S_FALSE with Y null otherwise; E_INVALIDARG when E or X is no feature.
  static HRESULT IsInputOfInsertAddedVolume(KVOBaseUnknown* e, KVOBaseUnknown* x, KVOBaseUnknown_var& y);
};
