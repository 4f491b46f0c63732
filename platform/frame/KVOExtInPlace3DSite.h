#pragma once
// The adapter base of KVOInPlace3DSite: the object stands where the current editor places what it
// edits (its model matrix), with no placement of its own, and may show its bounding box.
#include "KVOInPlace3DSite.h"

class KVO_EXPORT KVOExtInPlace3DSite : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtInPlace3DSite();
  ~KVOExtInPlace3DSite() override;

  // The current editor's model matrix; identity without an editor.
  virtual KVOMathTransformation GetModelMatrix();
  // Identity.
  virtual KVOMathTransformation GetLocalTransfo();
  // The model matrix, then the local placement.
  virtual KVOMathTransformation ComputeModelMatrix();
  virtual int CanDrawBoundingBox() { return 1; }
};
