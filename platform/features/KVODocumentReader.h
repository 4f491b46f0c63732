#pragma once
// Reads a document from its file (".KVOPart", ".KVOShape"). The format is JSON:
//   { "format": "KVODocument", "version": 1, "kind": "KVOPart" | "KVOShape", "stamp": n,
//     "containers": { "KVOPrtCont": { "roots": [ids], "features": [feature...] }, "KVOMFBRP": {...} } }
// where a feature is
//   { "id": n > 0, "type": late type of a catalog, "alias": text, "children": [ids], "active": bool,
//     "show": 0 | 1, "upToDate": bool, "stamp": n, "error": 0 | 1, "properties": [names],
//     "attributes": [ { "name": text, "kind": 23 | 25 | 26 | 27 | 28, "quality": 1 | 2,
//                       "element": 23 | 28 (lists), "value": number or text, "refs": [ids], "ints": [n] } ] }
// A feature's father is the feature that lists it among its children. Everything is checked before the
// document is handed out: a bad file gives an error naming the problem and no document.
#include <string>

#include "KVOTypes.h"

class KVODocument;

class KVODocumentReader {
 public:
  static HRESULT ReadFile(const std::string& path, KVODocument** document, std::string& error);
  static HRESULT ReadText(const std::string& text, KVODocument** document, std::string& error);

  // Limits beyond which a file is refused as absurd.
  static constexpr size_t kMaxFileBytes = 512u << 20;
  static constexpr size_t kMaxFeatures = 5'000'000;
  static constexpr int kMaxNesting = 64;
};
