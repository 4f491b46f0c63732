/*
 * Stores the visualisation mode as an attribute of the product and leaves other modes to the shown
 * document, so two products showing one document can differ in whether they use its stream. Both
 * mode calls start with LoadModeOf; a non-null answer also proves that the product and its
 * document exist, which the later calls rely on.
 */
#include "KVOPrdWorkModeServices.h"

#include <cstddef>

#include "KVODocument.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOKind.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecFeature.h"

namespace {
const char* const kWorkMode = "WorkMode";

KVOSpecFeature* ProductOf(KVOBaseUnknown* product) {
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  return p && p->IsSubTypeOf("Product"_kind) ? p : nullptr;
}

bool ShownFromStream(KVOSpecFeature* product) {
  const KVOSpecAttribute* mode = product->FindAttribute(kWorkMode);
  // An attribute that is missing, unvalued or holds another text means that the document's own
  // mode applies.
  return mode && mode->valued && mode->stringValue == KVOPrdWorkModeServices::VisuMode;
}
}  // namespace

KVOILoadMode_var KVOPrdWorkModeServices::LoadModeOf(KVOBaseUnknown* product) {
  KVOSpecFeature* p = ProductOf(product);
  KVODocument* document = p ? KVOPrdRootProduct::DocumentShown(p) : nullptr;
  return document ? KVOILoadMode_var(static_cast<KVOIProviders*>(document)) : KVOILoadMode_var();
}

HRESULT KVOPrdWorkModeServices::CurrentWorkMode(KVOBaseUnknown* product, KVOUnicodeString& mode) {
  KVOILoadMode_var loadMode = LoadModeOf(product);
  if (!loadMode) return E_FAIL;
  if (!ShownFromStream(ProductOf(product))) return loadMode->GetCurrentMode(mode);
  mode = KVOUnicodeString(VisuMode);
  return S_OK;
}

HRESULT KVOPrdWorkModeServices::ChangeWorkMode(KVOBaseUnknown* product, const KVOUnicodeString& mode) {
  KVOILoadMode_var loadMode = LoadModeOf(product);
  if (!loadMode) return E_FAIL;
  KVOSpecFeature* p = ProductOf(product);
  if (mode.str() == VisuMode) {
    std::size_t size = 0;
    KVOIPVGVisuAccess_var stream(static_cast<KVOIProviders*>(KVOPrdRootProduct::DocumentShown(p)));
    if (!stream || FAILED(stream->HasPVGStream(&size))) return E_FAIL;
    return p->SetStringAttr(kWorkMode, VisuMode);
  }
  // Cleared before the document is asked, so the product leaves the visualisation mode even when
  // the load mode refuses the change.
  if (ShownFromStream(p)) p->SetStringAttr(kWorkMode, "");
  KVOUnicodeString asked = mode;
  return loadMode->ChangeMode(asked, 0);
}
