#pragma once
// What a selection of geometric elements asks of the modeler when it is validated.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"

class KVOGofBRepSelSetServices {
 public:
  // Brings each listed feature that is out of date up to date, in order; entries that are no feature
  // are skipped. S_OK, or E_FAIL when one of the updates failed; the others are still made, and the
  // failed feature keeps its update error.
  static HRESULT ProcessOnGeometricalElementOK(const KVOListValKVOBaseUnknown_var& elements);
};
