#pragma once
// The path a command sent to the tree node of a feature-access object acts on: the object's own path.
#include "KVOINavigateObjectModify.h"

class KVO_EXPORT KVOFeatureAccessNavigateObjectModify : public KVOINavigateObjectModify {
  KVO_DECLARE_CLASS
 public:
  // The flag is always set to 1; null unless the object gives feature access and a path.
  KVOPathElement* DecodeSentCommand(unsigned char& flag) override;
};
