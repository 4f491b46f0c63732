/*
 * Gives the tree one extra child by going from the object to its document, on to the external
 * views of the first root, and then to the representative that answers KVOINavigateObject. A
 * missing link ends the walk with S_OK, so having nothing to add is no error.
 */
#include "KVOExtViewNavigateProviderExt.h"

#include <new>

#include "KVODocumentExternalViewsNavigObject.h"
#include "KVOIExtension.h"
#include "KVOILinkableObject.h"
#include "KVOINavigateObject.h"

KVO_IMPLEMENT_CLASS(KVOExtViewNavigateProviderExt, Implementation, KVOBaseUnknown)
KVO_TIE(KVOINavigateProvider, KVOExtViewNavigateProviderExt)

HRESULT KVOExtViewNavigateProviderExt::GetChildren(KVOBaseUnknown* object, KVOListPtrKVOBaseUnknown** list) {
  KVOILinkableObject_var linkable(object);
  if (!linkable || !list) return S_OK;
  KVOIDocumentExternalViews_var views =
      KVODocumentExternalViewsNavigObject::OfDocument(linkable->GetDocument());
  KVOIExtension_var extension(views.get());
  void* out = nullptr;
  if (!extension || FAILED(extension->QueryRepresentative(IID_KVOINavigateObject, &out, 1))) return S_OK;
  KVOINavigateObject_var navigation;
  navigation.Attach(static_cast<KVOINavigateObject*>(out));  // the query's reference
  // A list passed in is extended, not replaced. If a new one cannot be allocated, navigation keeps
  // its reference and releases it on return.
  if (!*list) *list = new (std::nothrow) KVOListPtrKVOBaseUnknown;
  if (*list) (*list)->Append(navigation.Detach());  // the list's reference, for the caller
  return S_OK;
}
