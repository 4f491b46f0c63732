#pragma once
// 3D geometric elements and sketches: the marker, and the master of slaved geometry.
#include "KVOI3DGeometricalElement.h"
#include "KVOISlaveGeometry.h"
#include "KVOMfExtension.h"

class KVOMfGeomElementExt : public KVOI3DGeometricalElement, public KVOISlaveGeometry, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  int IsSlave() override { return Feature()->GetFeatureAttr("Master") ? 1 : 0; }
  KVOISpecObject_var GetMaster() override {
    return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Master")));
  }
};
