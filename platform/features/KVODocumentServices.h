#pragma once
// The object modeler's services on documents known by their identifier (KVODocument::GetDocId), and the
// checks and updates of a document's name.
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVODocId;
class KVODocument;

class KVODocumentServices {
 public:
  // The document of the identifier with one reference: the document itself while it is open, neither
  // read nor initialised again, else the file it was bound to, opened. E_INVALIDARG for a null id,
  // E_FAIL (document null) for an id of a document gone without a file, or a file that cannot be opened
  // (reported to the session). The flag is the modeler's, passed as 0.
  static HRESULT Open(KVODocId* id, KVODocument*& document, int flag);
  // The last-save version text of the open document of the identifier, as its file gave it or its last
  // save wrote it; E_FAIL, the text untouched, for a document gone or one that has none.
  static HRESULT GetDocumentLastSaveVersion(KVODocId* id, KVOUnicodeString& version);
  // Removes a document from the session (KVODocument::Remove).
  static HRESULT Remove(KVODocument* document, int flag);
  // 0 for a name a document's file may take in its folder: not empty, at most 255 bytes, neither "." nor
  // "..", without '/', '\' or control characters, so that it can name nothing but a file of the folder
  // it is saved in. E_INVALIDARG otherwise.
  static HRESULT CheckFileName(const KVOUnicodeString& name);
  // After a document took a new name: its subscribers hear of it (KVODocEvents::UpdateAfterEvent, with
  // its features that link outside it). The links of the stand-in hold the objects they name, so none
  // needs a new name. E_INVALIDARG for a null document.
  static HRESULT UpdateDocumentLinks(KVODocument* document);
};
