#pragma once
// The cached graphic stream of a part document: what a save keeps of the part's 3D rep, and what a
// read gives back. A save draws each body the rep shows as one face leaf bearing the body's tag, in
// bags as the rep holds them, and keeps beside it which feature makes each body; a read gives the
// stream to the document's cached-stream access and lets the geometry find each cached tag as the body
// that feature makes now, so that the cached reps still reach the model once it is rebuilt.
#include <optional>

#include "KVODocumentHeader.h"

class KVODocument;

class KVOPartCachedStream {
 public:
  // The stream of the part's rep as it stands, but for what lies deeper than a stream may hold; none
  // while nothing has shown the part.
  static std::optional<KVODocumentHeader::CachedStream> Make(const KVODocument& document);
  // Hands the stream the document's file kept to its access and its geometry; nothing without one.
  static void Restore(KVODocument& document);
  // The version of the stream's writer, which a read of the stream may check.
  static constexpr int kWriterVersion = 1101050;
};
