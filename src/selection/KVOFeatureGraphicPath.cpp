/*
 * Builds a path from a graphic pick's path element plus the agent's values, and clones it with
 * both halves intact.
 */
#include "KVOFeatureGraphicPath.h"

KVO_IMPLEMENT_CLASS(KVOFeatureGraphicPath, Implementation, KVOGraphicPathElement)

KVOFeatureGraphicPath::KVOFeatureGraphicPath(const KVOGraphicPathElement& source, unsigned int context,
                                             const KVOMathTransformation& transformation,
                                             unsigned char featurized, int created)
    : KVOGraphicPathElement(source), KVOFeaturePathValues(context, transformation, featurized, created) {}

KVOFeatureGraphicPath::KVOFeatureGraphicPath(const KVOFeatureGraphicPath& other) = default;

KVOFeatureGraphicPath::~KVOFeatureGraphicPath() = default;

// Copies by the full type: a copy made as a plain KVOGraphicPathElement would lose the values, and
// KVOFeaturePathValues::Of would answer null for it.
KVOPathElement* KVOFeatureGraphicPath::Clone() const {
  auto* copy = new KVOFeatureGraphicPath(*this);
  copy->AddRef();  // the caller's reference
  return copy;
}
