#pragma once
// Reads a document from its file (".KVOPart", ".KVOShape"). The format is JSON:
//   { "format": "KVODocument", "version": 1, "kind": "KVOPart" | "KVOShape", "stamp": n,
//     "layout": "RootIsPart" | "UnderPart" | "SideBySide" (KVODocument::Layout; SideBySide when absent),
//     "containers": { "KVOPrtCont": { "roots": [ids], "features": [feature...] }, "KVOMFBRP": {...},
//                     "KVOProdCont": {...} } }
// (a product container only in the layout SideBySide)
// where a feature is
//   { "id": n > 0, "type": late type of a catalog, "alias": text, "children": [ids], "active": bool,
//     "show": 0 | 1, "upToDate": bool, "stamp": n, "error": 0 | 1, "properties": [names],
//     "attributes": [ { "name": text, "kind": 23 | 25 | 26 | 27 | 28, "quality": 1 | 2,
//                       "element": 23 | 27 | 28 (lists), "value": number or text, "refs": [ids], "ints": [n],
//                       "reals": [numbers] } ] }
// A feature's father is the feature that lists it among its children. Everything is checked before the
// document is handed out: a bad file gives an error naming the problem and no document. Beyond JSON,
// no key may stand twice in one object and no text may hold a NUL character (KVODocumentSyntaxCheck).
// The document is built as its text is parsed (KVODocumentBuilder): no tree of the text is made.
#include <string>

#include "KVOTypes.h"

class KVODocument;

class KVODocumentReader {
 public:
  // Only a regular file is read: a folder, a FIFO or a device is refused before anything reads it.
  // With a load mode, the document is put in that mode (KVOILoadMode, forced) before its containers are
  // read, and those the mode does not read are left unread, the document keeping the text they are
  // read from when first asked for (KVODocument::ReadUnread); an unknown mode refuses the reading.
  static HRESULT ReadFile(const std::string& path, KVODocument** document, std::string& error,
                          const char* loadMode = nullptr);
  static HRESULT ReadText(const std::string& text, KVODocument** document, std::string& error,
                          const char* loadMode = nullptr);
  // Reads a container the document left unread from the text kept; false with the problem.
  static bool ReadContainer(KVODocument* document, const std::string& text, const std::string& container,
                            std::string& error);

  // Limits beyond which a file is refused as absurd. They bound what reading takes: the text and what
  // is built from it at most 40 times the text's size, so that no accepted file needs more than about
  // 2.5 GB. The results of features read up to date (about 10 KB each) are built only when first asked
  // for, so that a terse file of such features takes no more.
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr size_t kMaxFeatures = 200'000;  // in all containers together
  static constexpr int kMaxNesting = 64;
};
