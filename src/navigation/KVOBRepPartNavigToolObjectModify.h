#pragma once
// The path a command sent to a B-Rep part tool's node acts on: the tool alone. Tools of the late type
// "KVOBRepPartNavigTool", which other libraries declare, have it.
#include "KVOINavigateObjectModify.h"

class KVO_EXPORT KVOBRepPartNavigToolObjectModify : public KVOINavigateObjectModify {
  KVO_DECLARE_CLASS
 public:
  // The flag is always set to 1; a new path (the caller's), null for a tool without navigation.
  KVOPathElement* DecodeSentCommand(unsigned char& flag) override;
};
