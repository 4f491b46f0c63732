/*
 * Reads a publication's name from its alias and its target from the "Published" attribute.
 */
#include "KVOPrdPublicationExt.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdPublicationExt, CodeExtension, KVOBaseUnknown, "PrdPublication")
KVO_BOA(KVOIPrdPublication, KVOPrdPublicationExt)
KVO_BOA(ORVIXPublication, KVOPrdPublicationExt)

KVOUnicodeString KVOPrdPublicationExt::GetName() {
  return Feature()->GetAlias();
}

HRESULT KVOPrdPublicationExt::GetPublishedObject(KVOBaseUnknown_var& published) {
  // Without that attribute the handle is null, which the return turns into E_FAIL.
  published = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Published"));
  return published ? S_OK : E_FAIL;
}
