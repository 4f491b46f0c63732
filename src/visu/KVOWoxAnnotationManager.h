#pragma once
// The annotations a feature shows: its dimension styles (parameters) and its graphical annotations.
// Only the two lookups the letters use; it lacks its own bag rep, feature and children as a
// visualisation extension.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOWoxAnnotationManager {
 public:
  // The dimension-style descendants of the feature, those not displayed left out unless the
  // NEW_VISUCHILDREN switch is on; E_FAIL without a feature.
  static HRESULT GetDimensionStyles(const KVOBaseUnknown_var& feature, KVOListValKVOBaseUnknown_var& styles);
  // The graphical-annotation descendants of the feature; E_FAIL without a feature.
  static HRESULT GetGraphicalAnnotations(const KVOBaseUnknown_var& feature,
                                         KVOListValKVOBaseUnknown_var& annotations);
};
