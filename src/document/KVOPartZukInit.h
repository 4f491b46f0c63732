#pragma once
// The part initialisation of a part or shape document: its part's own, made once.
#include "KVOIZukInit.h"

class KVO_EXPORT KVOPartZukInit : public KVOIZukInit {
  KVO_DECLARE_CLASS
 public:
  // 0, whether or not the document's part container could be reached.
  HRESULT Init() override;
};
