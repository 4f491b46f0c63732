#pragma once
// Solid and hybrid bodies: operation, shape features, the feature hidden in the body's place and the
// feature that represents it.
#include "KVOIMechanicalTool.h"
#include "KVOMfExtension.h"

class KVOMfMechanicalToolExt : public KVOIMechanicalTool, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetOperation() override;
  HRESULT GetShapeFeatures(KVOListValKVOISpecObject_var& features) override;
  // The last shape feature of the body (whose result the body shows), or the body itself when it has none.
  KVOISpecObject_var GetElementForNoShow() override;
  // The body's result feature (late type "Solid") when it has one, else null.
  KVOISpecObject_var GetVisuRepresentative() override;
  KVOISpecObject_var GetLink() override;
  // Its child solid, or the main functional set that holds a functional body's result.
  KVOISpecObject_var GetResultSolid() override;
  KVOISpecObject_var GetFirstShapeFeature() override;
  KVOISpecObject_var GetResultFeature() override;
};
