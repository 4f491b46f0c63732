#pragma once
// A feature linked to what lies outside its part, as the tree shows it: its state, as KVOISynchronize
// gives it (0 in step, 1 behind its source, 2 its source missing), and its kind: 1 while it keeps its
// link (it names its source, "SourceName"), 0 for an import whose link was cut or never made.
#include "KVOInterface.h"

#define KVOIExternalLink_METHODS(M) \
  M(int, GetState, (), (), )        \
  M(int, GetLinkKind, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIExternalLink, KVOBaseUnknown)
