#pragma once
// The notifier kept with each 3D geometric element (one per element).
#include "KVOExtIGeomNotifier.h"

class KVOMechGeomNotifier : public KVOExtIGeomNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMechGeomNotifier();
  ~KVOMechGeomNotifier() override;
};
