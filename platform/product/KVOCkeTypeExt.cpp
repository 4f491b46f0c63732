/*
 * Lets a feature answer KVOICkeType only while its container is marked as a catalog, so ordinary
 * features of the same types do not pass for type declarations.
 */
#include "KVOCkeTypeExt.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOCkeTypeExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalRoot",
                        "PRTSketch", "ConstraintPRT", "Product")

namespace {
int IsInACatalog(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  return f && f->GetContainer() && f->GetContainer()->IsCatalog();
}
}  // namespace

KVO_BOA_IF(KVOICkeType, KVOCkeTypeExt, IsInACatalog)

KVOString KVOCkeTypeExt::Name() {
  return KVOString(Feature()->GetType());
}
