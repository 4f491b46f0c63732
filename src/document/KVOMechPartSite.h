#pragma once
// The in-place site of a part and of its container. While a sketch is edited it is the part's current
// feature; the former current feature comes back when the edition ends.
#include "KVOISketch.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartSite : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartSite() = default;
  ~KVOMechPartSite() override = default;

  // KVOIWoxSketchActivation.
  // Whether the part is an element of the current editor's UI-active path.
  unsigned char IsPartUIActive();
  // E_FAIL when a sketch edition is already under way, for a null sketch, or without a part.
  HRESULT SketchActivated(const KVOISpecObject_var& sketch);
  // E_FAIL when no sketch edition is under way.
  HRESULT SketchDeactivated(const KVOISpecObject_var& sketch);

  KVOISketch_var GetLeftSketch() const { return _leftSketch; }
  void ClearLeftSketch() { _leftSketch = NULL_var; }

 private:
  KVOISketch_var _leftSketch;
  KVOISpecObject_var _previousCurrent;
};
