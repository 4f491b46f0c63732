/*
 * Checks that the object is a document with a graphic stream before allocating its wrapper, so a
 * failure past the null check of made leaves *made null.
 */
#include "KVOPrdPVGDocument.h"

#include <cstddef>

#include "KVODocument.h"
#include "KVOIPVGVisuAccess.h"

KVO_IMPLEMENT_CLASS(KVOPrdPVGDocument, Implementation, KVOBaseUnknown)

HRESULT KVOPrdPVGDocument::Create(KVOBaseUnknown* document, KVOIPVGDocument** made) {
  if (!made) return E_INVALIDARG;
  *made = nullptr;
  if (!dynamic_cast<KVODocument*>(document ? document->GetImpl(0) : nullptr)) return E_INVALIDARG;
  KVOIPVGVisuAccess_var stream(document);
  std::size_t size = 0;
  // Only the result code decides here; the size is not used.
  if (!stream || FAILED(stream->HasPVGStream(&size))) return E_FAIL;
  *made = new KVOPrdPVGDocument(document);
  (*made)->AddRef();  // the caller's reference
  return S_OK;
}

HRESULT KVOPrdPVGDocument::GetDocument(KVOBaseUnknown_var& document) {
  document = _document;
  return S_OK;
}
