#pragma once
// The compound container of every document: the document's own containers, by name.
#include "KVOICompoundContainer.h"

class KVODocCompoundContainer : public KVOICompoundContainer {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown_var FindContainer(const char* name) override;
};
