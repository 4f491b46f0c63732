/*
 * Marks a feature as managed by writing 1 to an integer attribute and reads the mark back; another
 * value counts as unmanaged.
 */
#include "KVOGofBackUp.h"

#include "KVOSpecFeature.h"

namespace {
constexpr const char* kManaged = "BackUpManaged";
}  // namespace

int KVOGofBackUp::IsManaged(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f && f->GetIntegerAttr(kManaged) == 1 ? 1 : 0;
}

HRESULT KVOGofBackUp::Manage(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f ? f->SetIntegerAttr(kManaged, 1) : E_INVALIDARG;
}
