/*
 * Resolves a publication to the object it publishes, provided the container and the publication
 * share a document.
 */
#include "KVOPrsCreateAccessExt.h"

#include "KVOIPrdPublication.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOPrsCreateAccessExt, CodeExtension, KVOBaseUnknown, "KVOProdCont", "KVOPrtCont")
KVO_BOA(KVOICreateAccess, KVOPrsCreateAccessExt)

HRESULT KVOPrsCreateAccessExt::CreateAccess(KVOBaseUnknown* publication, KVOBaseUnknown_var& object) {
  object = NULL_var;
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  KVOSpecFeature* p = KVOSpecFeature::From(publication);
  KVOIPrdPublication_var asPublication(publication);
  // Documents are compared, not containers, so a product container also accepts a publication that
  // lies in the part container of its document.
  if (!container || !p || !asPublication || !p->GetDocument() || p->GetDocument() != container->GetDocument())
    return E_INVALIDARG;
  return asPublication->GetPublishedObject(object);
}
