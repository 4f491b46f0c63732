/*
 * Makes root products in the extended container, clearing the output first so that each failure
 * returns null.
 */
#include "KVOPrdPiecesFactoryExt.h"

#include "KVOPrdRootProduct.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdPiecesFactoryExt, CodeExtension, KVOBaseUnknown, "KVOProdCont")
KVO_BOA(KVOIAsmPiecesFactory, KVOPrdPiecesFactoryExt)

HRESULT KVOPrdPiecesFactoryExt::CreateProduct(KVOBaseUnknown_var& product, const char* partNumber, int root,
                                              int) {
  product = NULL_var;
  if (root != 1) return E_INVALIDARG;
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  // PartDocumentOf gives null outside a part document, and Of(null) is null, so this refuses only
  // a part document that already has its flagged product.
  if (!container || KVOPrdRootProduct::Of(KVOPrdRootProduct::PartDocumentOf(container))) return E_FAIL;
  KVOSpecFeature* made = KVOPrdRootProduct::Make(container, partNumber);
  if (!made) return E_FAIL;
  product = static_cast<KVOISpecObject*>(made);
  return S_OK;
}
