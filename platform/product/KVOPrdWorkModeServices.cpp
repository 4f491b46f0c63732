#include "KVOPrdWorkModeServices.h"

#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecFeature.h"

KVOILoadMode_var KVOPrdWorkModeServices::LoadModeOf(KVOBaseUnknown* product) {
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  KVODocument* document = p && p->IsSubTypeOf("Product"_kind) ? KVOPrdRootProduct::DocumentShown(p) : nullptr;
  return document ? KVOILoadMode_var(static_cast<KVOIProviders*>(document)) : KVOILoadMode_var();
}

HRESULT KVOPrdWorkModeServices::CurrentWorkMode(KVOBaseUnknown* product, KVOUnicodeString& mode) {
  KVOILoadMode_var loadMode = LoadModeOf(product);
  return loadMode ? loadMode->GetCurrentMode(mode) : E_FAIL;
}
