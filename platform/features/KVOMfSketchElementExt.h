#pragma once
// Elements of a sketch ("SketchElement"): the sketch they lie in; they are 2D wireframe geometry.
#include "KVOI2DWFGeometry.h"
#include "KVOISketchElement.h"
#include "KVOMfExtension.h"

class KVOMfSketchElementExt : public KVOISketchElement, public KVOI2DWFGeometry, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetSketch(KVOISketch_var& sketch) override;
};
