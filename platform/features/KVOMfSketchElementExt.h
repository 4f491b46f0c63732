#pragma once
// Elements of a sketch ("SketchElement"): the sketch they lie in.
#include "KVOISketchElement.h"
#include "KVOMfExtension.h"

class KVOMfSketchElementExt : public KVOISketchElement, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetSketch(KVOISketch_var& sketch) override;
};
