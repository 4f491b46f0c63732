#include "KVOMfShapeKindExt.h"

#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOMfShapeKindExt, CodeExtension, KVOBaseUnknown, "GeometricalElement3D")

namespace {
bool Kind(KVOBaseUnknown* object, const char* type) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->IsSubTypeOf(type);
}
int IsCloud(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "CloudOfPoints");
}
int IsCloudBody(KVOBaseUnknown* o, const IID*) {
  return Kind(o, "CloudBody");
}
}  // namespace

// Every 3D element answers the special-shape test; only a volume passes it.
KVO_BOA(KVOIMf3DBehavior2, KVOMfShapeKindExt)
KVO_BOA_IF(KVOCloudOfPoints, KVOMfShapeKindExt, IsCloud)
KVO_BOA_IF(KVOCldBody, KVOMfShapeKindExt, IsCloudBody)

HRESULT KVOMfShapeKindExt::IsASpecialShape() {
  return Feature()->IsSubTypeOf("GSMVolume") ? S_OK : E_FAIL;
}
