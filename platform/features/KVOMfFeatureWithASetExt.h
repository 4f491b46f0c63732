#pragma once
// 3D geometry that holds a geometrical set among its children answers KVOIDruGeometricalFeatureWithASet
// with the first such set.
#include "KVOIDruGeometricalFeatureWithASet.h"
#include "KVOMfExtension.h"

class KVOMfFeatureWithASetExt : public KVOIDruGeometricalFeatureWithASet, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetSet(KVOISpecObject_var& set) override;
  // The first set among the feature's children, or null.
  static KVOSpecFeature* SetOf(KVOSpecFeature* feature);
};
