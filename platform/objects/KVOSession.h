#pragma once
// The session of the object modeler, one a process, made before anything else: its error flag, the
// collector of the save-load errors reported while documents are read and saved (KVOISaveLoadError),
// which the frame shows when an open or a save fails, and its reporter of errors (KVOIReporter), which
// keeps them beside the collected ones; the documents bound to files; the warm start under way
// (KVOIWarmStart); and the starter document, none by default.
#include <string>
#include <utility>
#include <vector>

#include "KVOHandle.h"
#include "KVOIReporter.h"
#include "KVOISaveLoadError.h"
#include "KVOIWarmStart.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOSession : public KVOISaveLoadError, public KVOIReporter, public KVOIWarmStart {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOSession, KVOBaseUnknown, KVOISaveLoadError, KVOIReporter, KVOIWarmStart)
 public:
  // No reference for the caller: the process holds the session.
  static KVOSession* GetPtrSession();

  unsigned char GetErrorFlag() const { return _errorFlag; }
  void SetErrorFlag(unsigned char flag) { _errorFlag = flag; }

  // What the session keeps of an error it collected or was reported.
  struct CollectedError {
    std::string key, catalog, text;
    std::vector<int> marks;
  };
  void CollectSaveLoadError(KVOSaveLoadError* error) override;
  // A save-load error is kept as one collected; any other with its class name as its key. Answers
  // null.
  KVOBaseUnknown* Report(KVOError* error, KVOBaseUnknown* session) override;
  const std::vector<CollectedError>& GetSaveLoadErrors() const { return _collected; }
  // Hands the collected errors over and forgets them.
  std::vector<CollectedError> TakeSaveLoadErrors();

  // The document bound to a file, by the file's canonical path: a document binds itself while it lives
  // and is not removed, and is not held. An empty file unbinds the document.
  void BindDocument(KVOBaseUnknown* document, const std::string& file);
  KVOBaseUnknown* FindDocument(const std::string& file) const;

  // A warm start runs from its beginning, given the objects it rebuilt (held until it ends), to its end.
  void BeginWarmStart(const KVOListValKVOBaseUnknown_var& rebuilt);
  void EndWarmStart();
  bool IsWarmStarting() const { return _warmStarting; }
  HRESULT GetListOfObjects(KVOListPtrKVOBaseUnknown*& objects) override;

  // Without a reference; null when there is none. The session holds the starter document it is given.
  KVOBaseUnknown* GetStarterDocument() const { return _starter.get(); }
  void SetStarterDocument(KVOBaseUnknown* document) { _starter = KVOBaseUnknown_var(document); }

 private:
  KVOSession() = default;
  void Keep(KVOError* error);

  unsigned char _errorFlag = 0;
  std::vector<CollectedError> _collected;
  std::vector<std::pair<std::string, KVOBaseUnknown*>> _documents;
  bool _warmStarting = false;
  KVOListValKVOBaseUnknown_var _rebuilt;
  KVOBaseUnknown_var _starter;
};
