/*
 * Cross-casts from the path to its values; null gives null.
 */
#include "KVOFeaturePathValues.h"

#include "KVOPathElement.h"

const KVOFeaturePathValues* KVOFeaturePathValues::Of(const KVOPathElement* path) {
  return dynamic_cast<const KVOFeaturePathValues*>(path);
}
