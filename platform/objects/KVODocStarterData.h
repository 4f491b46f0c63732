#pragma once
// A document as the session's starter: it follows, without holding them, the documents it was handed
// as they were made after it, the oldest first, while they live.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOIDocData.h"

class KVODocStarterData : public KVOIDocData {
  KVO_DECLARE_CLASS
 public:
  HRESULT SetDocument(KVOBaseUnknown* document) override;
  // The documents it was handed that still live, each once.
  std::vector<KVOBaseUnknown*> ListStartedDocuments() const;

 private:
  std::vector<KVOBaseUnknown_WR> _started;
};
