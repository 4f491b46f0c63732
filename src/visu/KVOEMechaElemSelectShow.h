#pragma once
// A hide or show of a mechanical element or set succeeds with nothing to hide or show.
#include "KVOExtISelectShow.h"

class KVOEMechaElemSelectShow : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetElementForHideShow(KVOPathElement* path, KVOBaseUnknown*& element, int& flag) override;
};
