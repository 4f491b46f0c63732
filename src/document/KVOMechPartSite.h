#pragma once
// The in-place site of a part and of its container. It refuses the activation in a comparison window
// that is not open for editing, remembers the sketch that became UI-active when the part stopped being
// so, and, while a sketch is edited, makes it the part's current feature, giving the former current
// feature back when the edition ends.
#include "KVOExtInPlaceSite.h"
#include "KVOISketch.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartSite : public KVOExtInPlaceSite {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartSite() = default;
  ~KVOMechPartSite() override = default;

  // KVOInPlaceSite.
  int CanInPlaceActivate() override;
  int OnUIActivate() override { return KVOExtInPlaceSite::OnUIActivate(); }
  // Also ends a sketch edition whose end never came: a later one is not refused for it.
  int OnUIDeactivate() override;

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
