/*
 * Gives a part document its root product, named and flagged in one pass. The container leads to
 * its document, and the document decides whether a product is still needed.
 */
#include "PrdInitContainerForPrdStructure.h"

#include "KVODocument.h"
#include "KVOPrdRootProduct.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOStorageManager.h"

#include <cstdint>
#include <string>

HRESULT PrdInitContainerForPrdStructure(KVOBaseUnknown* container) {
  auto* features = dynamic_cast<KVOSpecContainer*>(container ? container->GetImpl(0) : nullptr);
  if (!features) return E_INVALIDARG;
  KVODocument* document = KVOPrdRootProduct::PartDocumentOf(features);
  // Nothing to do counts as success, so a repeated call makes no second product.
  if (!document || KVOPrdRootProduct::Of(document) || KVOStorageManager::GetLoadMode() != 0) return S_OK;
  std::string name = document->GetDisplayName();
  // "Bracket.KVOPart" gives "Bracket"; a name without the suffix stays whole.
  if (size_t dot = name.rfind(".KVOPart"); dot != std::string::npos) name.erase(dot);
  KVOSpecFeature* product = KVOPrdRootProduct::Make(features, name.c_str());
  if (!product) return E_FAIL;
  product->SetProperty("FromKVOPart");
  product->define_property("IsRoot", CORBAAny(std::uint32_t{1}));
  return S_OK;
}
