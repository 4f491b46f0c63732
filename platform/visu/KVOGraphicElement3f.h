#pragma once
// What a pick records as an element of the picked path, three floats: the point where it met the
// element (KVOGraphicElementIntersection) or the normal there (KVOGraphicElementNormale). Each kind
// answers its own identifier, so that a path's Search finds it.
#include "KVOBaseUnknown.h"

class KVOGraphicElement3f : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOGraphicElement3f(float x, float y, float z);
  ~KVOGraphicElement3f() override;

  void Get(float& x, float& y, float& z) const;
  float x, y, z;
};
