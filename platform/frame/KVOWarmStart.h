#pragma once
// A warm start of the session: what it keeps of each open document before the documents go (its text as
// a save writes it, its file, its name and its init context, KVOIWSDocInitContext), and how it rebuilds
// them from that and lets each restore itself (KVOIOmbRestore) while the session's KVOIWarmStart lists
// what was rebuilt.
#include <string>
#include <vector>

#include "KVOHandle.h"
#include "KVOUnicodeString.h"

class KVODocument;

class KVOWarmStart {
 public:
  struct Kept {
    std::string name;  // as the document was shown
    std::string file;  // empty for a document without one
    std::string text;
    bool hasContext = false;  // the document gave an init context
    KVOUnicodeString context;
  };
  struct Rebuilt {
    std::string name;
    KVOClassHandle<KVODocument> document;  // null when it could not be rebuilt
    std::string error;
    bool contextHandedBack = false;
    KVOUnicodeString context;
    HRESULT contextAnswer = S_OK;
  };

  // Keeps what rebuilds the document. E_INVALIDARG for null; E_FAIL with the problem for a document whose
  // text cannot be written, which is then not kept.
  HRESULT Keep(KVODocument* document, std::string& error);
  const std::vector<Kept>& GetKept() const { return _kept; }
  // Rebuilds every document kept, in the order kept, and hands each the init context it gave back; forgets
  // what was kept. Each is read as a file is opened (KVODocument::OpenText), so a document whose file is
  // open again in the meantime is not rebuilt.
  std::vector<Rebuilt> Rebuild();
  // Asks each document to restore itself, Restore(1, null), while the session's warm start lists the
  // features of all of them: their answers in the same order, E_NOINTERFACE for a document that does not
  // restore itself, and E_FAIL for one whose restore threw (its problem in errors).
  static std::vector<HRESULT> Restore(const std::vector<KVODocument*>& documents,
                                      std::vector<std::string>& errors);

 private:
  std::vector<Kept> _kept;
};
