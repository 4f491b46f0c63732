#pragma once
// Attributes of B-Rep objects that depend on the kind of their feature.
#include "KVOBaseUnknown.h"

class KVOGofBRepAttributeServices {
 public:
  // When the feature (the face's own when null) is a datum, takes the colour (0), the opacity (1) or
  // both (11) off the nodes of the face, whatever set them: a datum has no history to inherit from.
  // 0 when removed; E_FAIL for a feature that is no datum or a face that designates nothing.
  static HRESULT RemoveColorOnNodeIfFeatureIsADatum(KVOBaseUnknown* face, KVOBaseUnknown* feature, int type);
  // Non-zero for an imported element whose link to its source ("Link") is not kept; 0 otherwise.
  static int IsImportWithoutLink(KVOBaseUnknown* feature);
};
