/*
 * Holds the state shared by the whole process. Errors come in through collecting or reporting,
 * pass through Keep as plain text and leave through TakeSaveLoadErrors. Document bindings are bare
 * pointers, while the objects of a warm start are held by handles between its begin and end.
 */
#include "KVOSession.h"

#include <algorithm>

#include "KVOSaveLoadError.h"

KVO_IMPLEMENT_CLASS(KVOSession, Implementation, KVOBaseUnknown)

namespace {
// Made with the process, so that no count of live components sees it come.
const bool kSessionMade = KVOSession::GetPtrSession() != nullptr;
}  // namespace

KVOSession* KVOSession::GetPtrSession() {
  static KVOSession* session = [] {
    auto* s = new KVOSession;
    s->AddRef();  // the process's own reference, never given up
    return s;
  }();
  return session;
}

void KVOSession::Keep(KVOError* error) {
  // Kept as text, so that a collected error outlives no component.
  if (auto* saveLoad = dynamic_cast<KVOSaveLoadError*>(error))
    _collected.push_back(
        {saveLoad->GetKey(), saveLoad->GetCatalog(), saveLoad->GetMessageText().str(), saveLoad->GetMarks()});
  else
    _collected.push_back({error->IsA(), "", error->GetMessageText().str(), {}});
}

void KVOSession::CollectSaveLoadError(KVOSaveLoadError* error) {
  if (!error) return;
  // The text must be copied before Flush gives up the reference.
  Keep(error);
  error->Flush();
}

KVOBaseUnknown* KVOSession::Report(KVOError* error, KVOBaseUnknown*) {
  // No Flush here, unlike CollectSaveLoadError: the reference stays the caller's.
  if (error) Keep(error);
  return nullptr;
}

std::vector<KVOSession::CollectedError> KVOSession::TakeSaveLoadErrors() {
  std::vector<CollectedError> taken;
  taken.swap(_collected);
  return taken;
}

void KVOSession::BindDocument(KVOBaseUnknown* document, const std::string& file) {
  // Dropping the old binding first leaves a document under one file at most, the latest.
  std::erase_if(_documents, [document](const auto& d) { return d.second == document; });
  if (document && !file.empty()) _documents.emplace_back(file, document);
}

KVOBaseUnknown* KVOSession::FindDocument(const std::string& file) const {
  auto it =
      std::find_if(_documents.begin(), _documents.end(), [&file](const auto& d) { return d.first == file; });
  // Should two documents be bound to one file, the earlier binding wins.
  return it == _documents.end() ? nullptr : it->second;
}

void KVOSession::BeginWarmStart(const KVOListValKVOBaseUnknown_var& rebuilt) {
  _rebuilt = rebuilt;
  _warmStarting = true;
}

void KVOSession::EndWarmStart() {
  _warmStarting = false;
  _rebuilt.RemoveAll();
}

HRESULT KVOSession::GetListOfObjects(KVOListPtrKVOBaseUnknown*& objects) {
  if (!objects) return E_INVALIDARG;
  if (!_warmStarting) return E_FAIL;
  // The list counts from 1. The raw pointers rely on the handles in _rebuilt, which EndWarmStart
  // drops.
  for (int i = 1; i <= _rebuilt.Size(); ++i) objects->Append(_rebuilt[i].get());
  return S_OK;
}
