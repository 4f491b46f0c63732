#pragma once
// How a container of a document stands towards the document's file, as its document tells
// (KVODocument::GetStorageState). A container whose document is gone is not written: state 1.
#include "KVOIPersistStorage.h"

class KVODocContainerStorage : public KVOIPersistStorage {
  KVO_DECLARE_CLASS
 public:
  int GetStorageState() override;
};
