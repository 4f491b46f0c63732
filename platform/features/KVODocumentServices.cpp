/*
 * Turns a document identifier back into a document, preferring the one already open over reading
 * its file again. Opening and asking for the last-save version share one lookup, which treats a
 * document under removal as gone. The other calls stand alone: a removal is passed on, a name is
 * checked byte by byte, and a change of name is told to the subscribers.
 */
#include "KVODocumentServices.h"

#include "KVODocEvents.h"
#include "KVODocId.h"
#include "KVODocument.h"
#include "KVOIExternalLinks.h"

namespace {
KVODocument* OpenDocumentOf(KVODocId* id) {
  KVODocument* document = id ? KVOImplAs<KVODocument>(id->GetDocument().get(), 0) : nullptr;
  return document && !document->IsUnderRemoval() ? document : nullptr;
}
}  // namespace

HRESULT KVODocumentServices::Open(KVODocId* id, KVODocument*& document, int) {
  document = nullptr;
  if (!id) return E_INVALIDARG;
  if (KVODocument* open = OpenDocumentOf(id)) {
    open->AddRef();  // the caller's reference
    document = open;
    return S_OK;
  }
  if (id->GetFile().empty()) return E_FAIL;
  std::string error;
  return KVODocument::Open(id->GetFile(), &document, error);
}

HRESULT KVODocumentServices::GetDocumentLastSaveVersion(KVODocId* id, KVOUnicodeString& version) {
  KVODocument* document = OpenDocumentOf(id);
  if (!document || !document->GetHeader().lastSave) return E_FAIL;
  version = KVOUnicodeString(*document->GetHeader().lastSave);
  return S_OK;
}

HRESULT KVODocumentServices::Remove(KVODocument* document, int flag) {
  return KVODocument::Remove(document, flag);
}

HRESULT KVODocumentServices::CheckFileName(const KVOUnicodeString& name) {
  const std::string& text = name.str();
  // The limit counts bytes, not characters: 128 letters of two bytes each make 256 and are
  // refused.
  if (text.empty() || text.size() > 255 || text == "." || text == "..") return E_INVALIDARG;
  // Unsigned, because bytes from 0x80 up would be negative in a signed char and pass for control
  // characters.
  for (unsigned char c : text)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return E_INVALIDARG;
  return S_OK;
}

HRESULT KVODocumentServices::UpdateDocumentLinks(KVODocument* document) {
  if (!document) return E_INVALIDARG;
  KVOBaseUnknown* self = static_cast<KVOIProviders*>(document);
  KVOListValKVOBaseUnknown_var links;
  // A document without this interface leaves the list as it is; the event goes out either way.
  if (KVOIExternalLinks_var external = self) external->ListLinks(links);
  KVODocEvents::Dispatch(self, KVODocEvents::UpdateAfterEvent(), links);
  return S_OK;
}
