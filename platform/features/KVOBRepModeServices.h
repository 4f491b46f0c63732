#pragma once
// The B-Rep side of the light design mode.
#include "KVOBaseUnknown.h"

class KVOBRepModeServices {
 public:
  // Marks the B-Rep objects of a document's B-Rep container (integer attribute "LightDesign" 1, written
  // with them) for the light design mode, given the body-visualisation container of the same document.
  // E_INVALIDARG when either is missing or is not what it should be; E_FAIL when they belong to
  // different documents.
  static HRESULT MarkOutFeaturesForLightDesignMode(KVOBaseUnknown* bodyContainer,
                                                   KVOBaseUnknown* brepContainer);
};
