/*
 * Reads a container left unread when the load mode names it; one that is not among the unread
 * answers S_OK.
 */
#include "KVOUnreadContainerReader.h"

#include <string>
#include <vector>

#include "KVODocument.h"

KVO_IMPLEMENT_CLASS(KVOUnreadContainerReader, Implementation, KVOBaseUnknown)

HRESULT KVOUnreadContainerReader::OnContainer(KVOBaseUnknown* document, KVOBaseUnknown* container) {
  auto* doc = dynamic_cast<KVODocument*>(document ? document->GetImpl(0) : nullptr);
  if (!doc || !container) return E_INVALIDARG;
  // Walks a copy of the names, so the loop does not depend on the document's own list staying
  // unchanged.
  for (const std::string& name : std::vector<std::string>(doc->GetUnread()))
    if (KVOBaseUnknown* c = doc->FindContainer(name.c_str()); c && c->GetImpl(0) == container->GetImpl(0))
      return doc->ReadUnread(name);
  return S_OK;
}
