#pragma once
// The session of the object modeler, one a process: its error flag, the collector of the save-load
// errors reported while documents are read and saved, which the frame shows when an open or a save
// fails, and the documents bound to files.
#include <string>
#include <utility>
#include <vector>

class KVOBaseUnknown;
class KVOSaveLoadError;

class KVOSession {
 public:
  static KVOSession* GetPtrSession();

  unsigned char GetErrorFlag() const { return _errorFlag; }
  void SetErrorFlag(unsigned char flag) { _errorFlag = flag; }

  // What the session keeps of an error it collected.
  struct CollectedError {
    std::string key, catalog, text;
    std::vector<int> marks;
  };
  // Takes the error over: what it says is kept, the error itself flushed. Null is ignored.
  void CollectSaveLoadError(KVOSaveLoadError* error);
  const std::vector<CollectedError>& GetSaveLoadErrors() const { return _collected; }
  // Hands the collected errors over and forgets them.
  std::vector<CollectedError> TakeSaveLoadErrors();

  // The document bound to a file, by the file's canonical path: a document binds itself while it lives
  // and is not removed, and is not held. An empty file unbinds the document.
  void BindDocument(KVOBaseUnknown* document, const std::string& file);
  KVOBaseUnknown* FindDocument(const std::string& file) const;

 private:
  unsigned char _errorFlag = 0;
  std::vector<CollectedError> _collected;
  std::vector<std::pair<std::string, KVOBaseUnknown*>> _documents;
};
