#pragma once
// Elements of a sketch ("SketchElement"): the sketch they lie in; they are 2D wireframe geometry, and
// each has an activity of its own, apart from its sketch's.
#include "KVOI2DWFGeometry.h"
#include "KVOIMechanicalProperties.h"
#include "KVOISketchElement.h"
#include "KVOMfExtension.h"

class KVOMfSketchElementExt : public KVOISketchElement,
                              public KVOI2DWFGeometry,
                              public KVOIMechanicalProperties,
                              public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetSketch(KVOISketch_var& sketch) override;
  int IsInactive() override;
  HRESULT Activate() override;
  HRESULT InActivate() override;
};
