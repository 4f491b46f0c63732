#pragma once
// The notifier of 3D geometric elements. It remembers that an element is under construction: 0 normal,
// 1 from IAmUnderConstruction on, 2 once a geometry or inputs change was reported while it was 1.
// Its own reactions are not built yet: they are the feature notifier's, so only SetUnderConstruction
// moves the state and nothing is passed on to the visualisation parent.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOExtIGeomNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGeomNotifier();
  ~KVOExtIGeomNotifier() override;

  int GetUnderConstruction() const { return _underConstruction; }
  void SetUnderConstruction(int state) { _underConstruction = state; }

 private:
  int _underConstruction = 0;
};
