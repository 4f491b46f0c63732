/*
 * Binds one class to two interfaces and lets the set's ordering choose: the second condition
 * negates the first, so exactly one holds for a given state.
 */
#include "KVOMfGeometricalSetExt.h"

#include "KVOMfModel.h"

namespace {
int IsOrdered(KVOBaseUnknown* object, const IID*) {
  return KVOMfModel::IsOrdered(KVOSpecFeature::From(object)) ? 1 : 0;
}
int IsUnordered(KVOBaseUnknown* object, const IID*) {
  return IsOrdered(object, nullptr) ? 0 : 1;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfGeometricalSetExt, CodeExtension, KVOBaseUnknown, "HYXTool")
KVO_BOA_IF(KVOIDruGeometricalSet, KVOMfGeometricalSetExt, IsUnordered)
KVO_BOA_IF(KVOIDruOrderedGeometricalSet, KVOMfGeometricalSetExt, IsOrdered)
