/*
 * Builds a path from a copy of the source path plus the agent's values, and clones it with both.
 */
#include "KVOFeaturePath.h"

KVO_IMPLEMENT_CLASS(KVOFeaturePath, Implementation, KVOPathElement)

KVOFeaturePath::KVOFeaturePath(const KVOPathElement& source, unsigned int context,
                               const KVOMathTransformation& transformation, unsigned char featurized,
                               int created)
    : KVOPathElement(source), KVOFeaturePathValues(context, transformation, featurized, created) {}

KVOFeaturePath::KVOFeaturePath(const KVOFeaturePath& other) = default;

KVOFeaturePath::~KVOFeaturePath() = default;

// Keeps the derived type, so that KVOFeaturePathValues::Of still finds the values on the copy.
KVOPathElement* KVOFeaturePath::Clone() const {
  auto* copy = new KVOFeaturePath(*this);
  copy->AddRef();  // the caller's reference
  return copy;
}
