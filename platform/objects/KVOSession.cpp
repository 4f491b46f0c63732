#include "KVOSession.h"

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
