#pragma once
// The path a command sent to a feature's tree node acts on: none when the sent path holds a feature
// already; built in the context of the UI-active object when the decode-context flag or a
// part-infrastructure preference asks for it and the feature's part is on that path; else the feature's
// own path.
#include "KVOINavigateObjectModify.h"

class KVO_EXPORT KVOMechPartNavigateObjectModify : public KVOINavigateObjectModify {
  KVO_DECLARE_CLASS
 public:
  // The flag is always set to 1; the path is the caller's.
  KVOPathElement* DecodeSentCommand(unsigned char& flag) override;
};
