#pragma once
// The path an agent delivers for a graphic pick (its point, normal, viewer and original path kept), with the
// values of KVOFeaturePathValues.
#include "KVOFeaturePathValues.h"
#include "KVOGraphicPathElement.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOFeatureGraphicPath : public KVOGraphicPathElement, public KVOFeaturePathValues {
  KVO_DECLARE_CLASS
 public:
  KVOFeatureGraphicPath(const KVOGraphicPathElement& source, unsigned int context,
                        const KVOMathTransformation& transformation, unsigned char featurized, int created);
  KVOFeatureGraphicPath(const KVOFeatureGraphicPath& other);
  ~KVOFeatureGraphicPath() override;

  KVOPathElement* Clone() const override;
};
