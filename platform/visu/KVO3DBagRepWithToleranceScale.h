#pragma once
// A bag whose contents are drawn with a tolerance scale.
#include "KVO3DBagRep.h"

class KVO3DBagRepWithToleranceScale : public KVO3DBagRep {
  KVO_DECLARE_CLASS
 public:
  void SetToleranceScale(float scale) { _toleranceScale = scale; }
  float GetToleranceScale() const { return _toleranceScale; }
  std::string DescribeGeometry() const override;

 private:
  float _toleranceScale = 1.0f;
};
