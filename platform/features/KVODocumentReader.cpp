#include "KVODocumentReader.h"

#include <algorithm>

#include "KVODocument.h"
#include "KVODocumentBuilder.h"
#include "KVOILoadMode.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartCachedStream.h"
#include "KVORegularFile.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// The features read of a part container: one marked up to date whose input is not must be updated too,
// and only features still up to date have results to restore, each when first asked for; a part that
// has none is not walked.
void Settle(KVOSpecContainer* spec) {
  std::vector<KVOSpecFeature*> all = spec->AllFeatures();
  for (KVOSpecFeature* f : all)
    if (!f->IsUpToDate()) f->MarkOutOfDate();
  if (std::any_of(all.begin(), all.end(), [](KVOSpecFeature* f) { return f->IsUpToDate(); }))
    for (KVOSpecFeature* r : spec->GetRoots()) KVOMfUpdateEngine::RestoreResults(r);
}

// Reads the document a text describes. A text its caller gives up (owned) goes as soon as the document
// is built, so that the two are held together no longer than the build, unless the document keeps it
// for containers left unread.
HRESULT Read(const std::string& text, std::string* owned, KVODocument** document, std::string& error,
             const char* loadMode) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  if (text.size() > KVODocumentReader::kMaxFileBytes) {
    error = "too large to be a document (more than " + std::to_string(KVODocumentReader::kMaxFileBytes) +
            " bytes)";
    return E_FAIL;
  }
  try {
    std::vector<std::string> unread;
    bool asked = false, refused = false;
    auto mode = [&](KVODocument* d) {
      if (asked || !loadMode) return;
      asked = true;
      KVOILoadMode_var modes(static_cast<KVOIProviders*>(d));
      KVOUnicodeString asking(loadMode);
      refused = !modes || FAILED(modes->ChangeMode(asking, 1));
    };
    KVOClassHandle<KVODocument> doc =
        KVODocumentBuilder::Build(text, error, [&](KVODocument* d, const std::string& name) {
          mode(d);
          KVOILoadMode_var modes(static_cast<KVOIProviders*>(d));
          if (!modes || modes->TestContainer(name.c_str()) == 0) return true;
          if (std::find(unread.begin(), unread.end(), name) == unread.end()) unread.push_back(name);
          return false;
        });
    if (!doc) return E_FAIL;
    mode(doc.get());
    if (refused) {
      error = std::string("no load mode ") + loadMode + " to read it in";
      return E_FAIL;
    }
    // Before anything asks the geometry for what the stream names.
    KVOPartCachedStream::Restore(*doc.get());
    if (!unread.empty())
      doc->KeepUnread(std::move(unread), owned ? std::move(*owned) : text);
    else if (owned)
      std::string().swap(*owned);
    Settle(doc->GetSpecContainerImpl());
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

bool KVODocumentReader::ReadContainer(KVODocument* document, const std::string& text,
                                      const std::string& container, std::string& error) {
  if (!KVODocumentBuilder::BuildContainer(document, text, container, error)) return false;
  if (container == "KVOPrtCont") Settle(document->GetSpecContainerImpl());
  return true;
}

HRESULT KVODocumentReader::ReadFile(const std::string& path, KVODocument** document, std::string& error,
                                    const char* loadMode) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  std::string text;
  if (!KVORegularFile::Read(path, kMaxFileBytes, text, error)) {
    error = path + ": " + error;
    return E_FAIL;
  }
  HRESULT hr = Read(text, &text, document, error, loadMode);
  if (FAILED(hr))
    error = path + ": " + error;
  else
    (*document)->SetStorageName(path);
  return hr;
}

HRESULT KVODocumentReader::ReadText(const std::string& text, KVODocument** document, std::string& error,
                                    const char* loadMode) {
  return Read(text, nullptr, document, error, loadMode);
}
