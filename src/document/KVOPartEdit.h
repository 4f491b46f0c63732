#pragma once
// How the frame edits a part or shape document.
#include "KVOIPartGraph.h"

class KVO_EXPORT KVOPartEdit : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPartEdit() = default;

  // Least form: rebuilds no publications group and redraws no tree yet; answers S_OK.
  HRESULT RefreshPartGraph();
};
