#include "KVOSession.h"

#include <algorithm>

#include "KVOSaveLoadError.h"

KVOSession* KVOSession::GetPtrSession() {
  static KVOSession session;
  return &session;
}

void KVOSession::CollectSaveLoadError(KVOSaveLoadError* error) {
  if (!error) return;
  // Kept as text, so that a collected error outlives no component.
  _collected.push_back(
      {error->GetKey(), error->GetCatalog(), error->GetMessageText().str(), error->GetMarks()});
  error->Flush();
}

std::vector<KVOSession::CollectedError> KVOSession::TakeSaveLoadErrors() {
  std::vector<CollectedError> taken;
  taken.swap(_collected);
  return taken;
}

void KVOSession::BindDocument(KVOBaseUnknown* document, const std::string& file) {
  std::erase_if(_documents, [document](const auto& d) { return d.second == document; });
  if (document && !file.empty()) _documents.emplace_back(file, document);
}

KVOBaseUnknown* KVOSession::FindDocument(const std::string& file) const {
  auto it =
      std::find_if(_documents.begin(), _documents.end(), [&file](const auto& d) { return d.first == file; });
  return it == _documents.end() ? nullptr : it->second;
}
