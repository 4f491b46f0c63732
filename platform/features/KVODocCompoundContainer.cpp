/*
 * Answers for a document's containers by passing each request to the document that this extension
 * extends. Lookup, listing and creation each find that document anew, and an object that is no
 * KVODocument gives null, a failure or an empty list.
 */
#include "KVODocCompoundContainer.h"

#include "KVODocument.h"
#include "KVOHandOverMembers.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVODocCompoundContainer, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOICompoundContainer, KVODocCompoundContainer)
KVO_BOA(KVOIContainer, KVODocCompoundContainer)
KVO_BOA(KVOIFactoryOfContainers, KVODocCompoundContainer)

KVOBaseUnknown_var KVODocCompoundContainer::FindContainer(const char* name) {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  if (!document || !name) return KVOBaseUnknown_var();
  // Asking for a container reads it when the document's load mode left it unread.
  document->ReadUnread(name);
  return KVOBaseUnknown_var(document->FindContainer(name));
}

HRESULT KVODocCompoundContainer::ListMembersHere(const char* interfaceName,
                                                 KVOListValKVOBaseUnknown_var& members) {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  if (!document) return E_FAIL;
  for (KVOBaseUnknown* c : document->ListCompoundMembers())
    if (KVOSpecFeature::Matches(c, interfaceName)) members.Append(KVOBaseUnknown_var(c));
  return S_OK;
}

KVOListPtrKVOBaseUnknown* KVODocCompoundContainer::ListMembers(const char* interfaceName) {
  KVOListValKVOBaseUnknown_var members;
  // The result of ListMembersHere is not looked at: on failure the list is still empty, and the
  // caller gets it as such.
  ListMembersHere(interfaceName, members);
  return KVOHandOverMembers(members);
}

// The type alone decides what is made; the other two arguments are ignored. The caller owns the
// reference CreateContainer took, and gets null when the document refuses.
KVOBaseUnknown* KVODocCompoundContainer::Create(const char* type, const char*, const char*) {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  KVOBaseUnknown* made = nullptr;
  if (document) document->CreateContainer(type, &made);
  return made;
}
