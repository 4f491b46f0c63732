#pragma once
// A command sent to a tree node: the path of the element the command acts on (one reference for the
// caller), or null. The flag is set by the object.
#include "KVOInterface.h"

class KVOPathElement;

#define KVOINavigateObjectModify_METHODS(M) \
  M(KVOPathElement*, DecodeSentCommand, (unsigned char& flag), (flag), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigateObjectModify, KVOBaseUnknown)
