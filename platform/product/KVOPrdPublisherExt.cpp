/*
 * Answers both calls from a fresh listing, so nothing is cached and names come in the order of
 * KVOPrdListPublications.
 */
#include "KVOPrdPublisherExt.h"

#include "KVOIPrdPublication.h"
#include "KVOPrdListPublications.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdPublisherExt, CodeExtension, KVOBaseUnknown, "Product")
KVO_BOA(KVOIPrdObjectPublisher, KVOPrdPublisherExt)

HRESULT KVOPrdPublisherExt::ListPublicationNames(KVOListValKVOUnicodeString*& names, int& count) {
  names = nullptr;
  count = 0;
  for (KVOSpecFeature* publication : KVOPrdListPublications(ExtendedObject())) {
    // Made on the first name only: without publications the result is S_OK, a null list and count
    // 0.
    if (!names) names = new KVOListValKVOUnicodeString;
    names->Append(publication->GetAlias());
    ++count;
  }
  return S_OK;
}

HRESULT KVOPrdPublisherExt::GetPublishedObject(const KVOUnicodeString& name, KVOBaseUnknown_var& object) {
  object = NULL_var;
  // When two publications share a name, the first one answers, even if it publishes nothing.
  for (KVOSpecFeature* publication : KVOPrdListPublications(ExtendedObject()))
    if (publication->GetAlias() == name)
      return KVOIPrdPublication_var(static_cast<KVOISpecObject*>(publication))->GetPublishedObject(object);
  return E_FAIL;
}
