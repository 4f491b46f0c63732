#pragma once
// The backup services of the feature modeler: a backup feature that they manage carries the integer
// attribute "BackUpManaged" at 1, so it stays managed in the part's file.
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOGofBackUp {
 public:
  // 1 when the backup services manage the feature; 0 for another or what is no feature.
  static int IsManaged(KVOBaseUnknown* feature);
  // The services take the feature over; E_INVALIDARG for what is no feature.
  static HRESULT Manage(KVOBaseUnknown* feature);
};
