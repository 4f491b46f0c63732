#pragma once
// The automatic save of the object modeler, one per process: whether it runs (off unless switched on),
// which documents have data it saved, and the mode each of them is to be restored in, under the key
// "DOC" + the document's 1-based place in that list + "." + its type ("DOC3.KVOPart").
#include <map>
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOListPtrKVODocument.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOOmbAutoSaveManager {
 public:
  // Never null.
  static KVOOmbAutoSaveManager* GetAutoSaveManager();

  // 0 while the automatic save is off, 1 while it runs.
  HRESULT GetAutoSaveStatus(unsigned char& status) const;
  // Switches it on (non-zero) or off; off forgets the documents and their modes.
  void SetAutoSaveStatus(unsigned char status);

  // A document it saved data of, once, last in the list; E_INVALIDARG for null, E_FAIL while it is off.
  HRESULT AddDocInAutoSaveData(KVODocument* document);
  HRESULT RemoveDocFromAutoSaveData(KVODocument* document);
  // The documents it saved data of that still live, in the order they were added, after what list
  // held; E_FAIL while it is off.
  HRESULT GetListDocsInAutoSaveData(KVOListPtrKVODocument& list) const;

  // E_INVALIDARG for an empty key or mode, E_FAIL while it is off.
  HRESULT SetDocMode(const KVOUnicodeString& key, const KVOUnicodeString& mode);
  // E_FAIL, mode untouched, for a key no mode was set for.
  HRESULT GetDocMode(const KVOUnicodeString& key, KVOUnicodeString& mode) const;

  // Kind 1 only (E_INVALIDARG otherwise); E_FAIL while it is off.
  // Least form: counts what it was asked to store; the document's context itself is not taken.
  HRESULT StoreCurrentDocInitContext(int kind);
  int GetStoredInitContextCount() const { return _storedContexts; }

 private:
  KVOOmbAutoSaveManager() = default;
  bool _on = false;
  // Held weakly: a document closed meanwhile is no longer listed.
  std::vector<KVOBaseUnknown_WR> _documents;
  std::map<std::string, KVOUnicodeString> _modes;
  int _storedContexts = 0;
};
