#pragma once
// The list of visualisation interfaces of every 3D geometric element.
#include "KVOExtIVisuInterfaces.h"

class KVO_EXPORT KVOExtIGeom3DVisuInterfaces : public KVOExtIVisuInterfaces {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGeom3DVisuInterfaces() = default;
  ~KVOExtIGeom3DVisuInterfaces() override = default;
};
