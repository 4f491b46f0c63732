#pragma once
// What the sketcher tells other libraries of its sketches. A sketch is in edition from the start of its
// edition to its end; the mark is the sketch's integer attribute "InEdition", so a document saved while
// one of its sketches was edited keeps it.
#include "KVOISketch.h"

class KVOSketcherRestrictedServices {
 public:
  static constexpr const char* kInEdition = "InEdition";
  // S_OK with inEdition 1 or 0; E_INVALIDARG, inEdition untouched, for what is no sketch feature.
  static HRESULT WasSkecthInEdition(const KVOISketch_var& sketch, int& inEdition);
};
