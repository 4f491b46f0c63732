#pragma once
// The kinds of 3D geometry that the dimension markers do not tell: special shapes (volumes), clouds
// of points and cloud bodies.
#include "KVOCldBody.h"
#include "KVOCloudOfPoints.h"
#include "KVOIMf3DBehavior2.h"
#include "KVOMfExtension.h"

class KVOMfShapeKindExt : public KVOIMf3DBehavior2,
                          public KVOCloudOfPoints,
                          public KVOCldBody,
                          public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT IsASpecialShape() override;
};
