/*
 * Describes the bag by its tolerance scale alone; the default 1.0f reads "tolerance=1".
 */
#include "KVO3DBagRepWithToleranceScale.h"

#include <cstdio>

KVO_IMPLEMENT_CLASS(KVO3DBagRepWithToleranceScale, Implementation, KVO3DBagRep)

std::string KVO3DBagRepWithToleranceScale::DescribeGeometry() const {
  char text[48];
  std::snprintf(text, sizeof text, "tolerance=%g", _toleranceScale);
  return text;
}
