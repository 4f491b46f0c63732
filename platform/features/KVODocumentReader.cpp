#include "KVODocumentReader.h"

#include <algorithm>

#include "KVODocument.h"
#include "KVODocumentBuilder.h"
#include "KVOMfUpdateEngine.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Reads the document a text describes. A text its caller gives up (owned) goes as soon as the document
// is built, so that the two are held together no longer than the build.
HRESULT Read(const std::string& text, std::string* owned, KVODocument** document, std::string& error) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  if (text.size() > KVODocumentReader::kMaxFileBytes) {
    error = "too large to be a document (more than " + std::to_string(KVODocumentReader::kMaxFileBytes) +
            " bytes)";
    return E_FAIL;
  }
  try {
    KVOClassHandle<KVODocument> doc = KVODocumentBuilder::Build(text, error);
    if (!doc) return E_FAIL;
    if (owned) std::string().swap(*owned);
    KVOSpecContainer* spec = doc->GetSpecContainerImpl();
    // A feature marked up to date whose input is not must be updated too.
    std::vector<KVOSpecFeature*> all = spec->AllFeatures();
    for (KVOSpecFeature* f : all)
      if (!f->IsUpToDate()) f->MarkOutOfDate();
    // Only features still up to date have results to restore, each when first asked for; a part that
    // has none is not walked.
    if (std::any_of(all.begin(), all.end(), [](KVOSpecFeature* f) { return f->IsUpToDate(); }))
      for (KVOSpecFeature* r : spec->GetRoots()) KVOMfUpdateEngine::RestoreResults(r);
    doc->InitContainers();
    doc->AddRef();  // the caller's reference
    *document = doc.get();
    return S_OK;
  } catch (const std::exception& e) {
    error = std::string("unreadable document (") + e.what() + ")";
    return E_FAIL;
  }
}
}  // namespace

HRESULT KVODocumentReader::ReadFile(const std::string& path, KVODocument** document, std::string& error) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  std::string text;
  if (!KVORegularFile::Read(path, kMaxFileBytes, text, error)) {
    error = path + ": " + error;
    return E_FAIL;
  }
  HRESULT hr = Read(text, &text, document, error);
  if (FAILED(hr))
    error = path + ": " + error;
  else
    (*document)->SetStorageName(path);
  return hr;
}

HRESULT KVODocumentReader::ReadText(const std::string& text, KVODocument** document, std::string& error) {
  return Read(text, nullptr, document, error);
}
