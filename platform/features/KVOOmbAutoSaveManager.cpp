/*
 * Keeps the automatic save's record in memory: a switch, an ordered list of documents, modes by
 * key and a counter. The switch must be on before anything is recorded. Removing a document or
 * reading a mode does not test it, but both fail while it is off, since switching off empties what
 * they search.
 */
#include "KVOOmbAutoSaveManager.h"

#include <algorithm>

#include "KVODocument.h"

KVOOmbAutoSaveManager* KVOOmbAutoSaveManager::GetAutoSaveManager() {
  // Made at the first call and never deleted, so it stays usable while other statics are
  // destroyed.
  static auto* manager = new KVOOmbAutoSaveManager;
  return manager;
}

HRESULT KVOOmbAutoSaveManager::GetAutoSaveStatus(unsigned char& status) const {
  status = _on ? 1 : 0;
  return S_OK;
}

void KVOOmbAutoSaveManager::SetAutoSaveStatus(unsigned char status) {
  _on = status != 0;
  // Switching on again keeps what was recorded.
  if (_on) return;
  _documents.clear();
  _modes.clear();
  _storedContexts = 0;
}

HRESULT KVOOmbAutoSaveManager::AddDocInAutoSaveData(KVODocument* document) {
  if (!document) return E_INVALIDARG;
  if (!_on) return E_FAIL;
  const KVOBaseUnknown_WR held(document);
  // A document added twice keeps its first place and still gives S_OK.
  if (std::find(_documents.begin(), _documents.end(), held) == _documents.end()) _documents.push_back(held);
  return S_OK;
}

HRESULT KVOOmbAutoSaveManager::RemoveDocFromAutoSaveData(KVODocument* document) {
  if (!document) return E_INVALIDARG;
  auto it = std::find(_documents.begin(), _documents.end(), KVOBaseUnknown_WR(document));
  if (it == _documents.end()) return E_FAIL;
  _documents.erase(it);
  return S_OK;
}

HRESULT KVOOmbAutoSaveManager::GetListDocsInAutoSaveData(KVOListPtrKVODocument& list) const {
  if (!_on) return E_FAIL;
  // Entries whose document is gone are skipped, not erased: with the first of three closed, the
  // third comes out second.
  for (const KVOBaseUnknown_WR& held : _documents)
    if (auto* document = dynamic_cast<KVODocument*>(held.Raw())) list.Append(document);
  return S_OK;
}

HRESULT KVOOmbAutoSaveManager::SetDocMode(const KVOUnicodeString& key, const KVOUnicodeString& mode) {
  if (key.IsEmpty() || mode.IsEmpty()) return E_INVALIDARG;
  if (!_on) return E_FAIL;
  _modes[key.str()] = mode;
  return S_OK;
}

HRESULT KVOOmbAutoSaveManager::GetDocMode(const KVOUnicodeString& key, KVOUnicodeString& mode) const {
  auto it = _modes.find(key.str());
  if (it == _modes.end()) return E_FAIL;
  mode = it->second;
  return S_OK;
}

HRESULT KVOOmbAutoSaveManager::StoreCurrentDocInitContext(int kind) {
  if (kind != 1) return E_INVALIDARG;
  if (!_on) return E_FAIL;
  ++_storedContexts;
  return S_OK;
}
