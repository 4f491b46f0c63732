#pragma once
// Before a document is written, the modeler asks each part of it to check its table of visualisation
// interfaces, and to clean it when duplicates are in use, so that no saved file carries them.
class KVODocument;

class KVOMfMultiVisuCleaner {
 public:
  // The number of parts cleaned.
  static int CheckAndClean(KVODocument* document);
};
