#pragma once
// What a view is seen from, whatever its kind: the viewer whose view it is, and where a point of the
// scene falls on that viewer's support. The program projects through this base alone.
#include "KVOMathPoint2Df.h"
#include "KVOMathPointf.h"
#include "KVOTypes.h"

class KVOVizViewer;

class KVOViewpoint {
 public:
  virtual ~KVOViewpoint() = default;
  // Null for a viewpoint that is no viewer's.
  virtual KVOVizViewer* GetVizViewer() const = 0;
  // The pixel of a point on a support of width by height pixels, with its millimetres per unit and the
  // width-to-height ratio of a pixel. E_FAIL, pixel untouched, for a point that does not show.
  virtual HRESULT ComputeProjection(const KVOMathPointf& point, KVOMathPoint2Df& pixel, float width,
                                    float height, float mmPerUnit, float ratio) const = 0;
};
