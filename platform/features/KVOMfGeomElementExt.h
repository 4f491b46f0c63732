#pragma once
// 3D geometric elements and sketches: the marker, the master of slaved geometry, whether a link follows
// the history's order, and for a split what it cuts with.
#include "KVOI3DGeometricalElement.h"
#include "KVOIDruOrderedLink.h"
#include "KVOIHYXSplit.h"
#include "KVOISlaveGeometry.h"
#include "KVOMfExtension.h"

class KVOMfGeomElementExt : public KVOI3DGeometricalElement,
                            public KVOISlaveGeometry,
                            public KVOIDruOrderedLink,
                            public KVOIHYXSplit,
                            public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  int IsSlave() override { return Feature()->GetFeatureAttr("Master") ? 1 : 0; }
  KVOISpecObject_var GetMaster() override {
    return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Master")));
  }
  int IsOrderedLink(const char* attribute) override;
  KVOISpecObject_var GetCuttingElement() override {
    return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("CuttingElement")));
  }
};
