/*
 * Tells kinds of 3D element apart by the interfaces they answer: the special-shape one is tied
 * without condition, the two cloud ones under a test of the feature's type.
 */
#include "KVOMfShapeKindExt.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOMfShapeKindExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")

namespace {
int IsCloud(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "CloudOfPoints"_kind);
}
int IsCloudBody(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "CloudBody"_kind);
}
}  // namespace

// Every 3D element answers the special-shape test; only a volume passes it.
KVO_BOA(KVOIMf3DBehavior2, KVOMfShapeKindExt)
KVO_BOA_IF(KVOCloudOfPoints, KVOMfShapeKindExt, IsCloud)
KVO_BOA_IF(KVOCldBody, KVOMfShapeKindExt, IsCloudBody)

HRESULT KVOMfShapeKindExt::IsASpecialShape() {
  // E_FAIL is the plain "no" of this test, not an error.
  return Feature()->IsSubTypeOf("GSMVolume"_kind) ? S_OK : E_FAIL;
}
