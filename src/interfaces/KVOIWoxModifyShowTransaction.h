#pragma once
// The show-modification mode of a part container or a part.
#include "KVOInterface.h"

// 1 and 3 wait for the next delivery of the part's refreshes, which wakes the show attribute up (and,
// from 1, tells the feature modeler that the part's graphics changed) and leaves 2.
enum MWoxModifyShowMode {
  MWoxModifyShowNone = 0,
  MWoxModifyShowPending = 1,
  MWoxModifyShowApplied = 2,
  MWoxModifyShowPendingWithoutGraphics = 3
};

#define KVOIWoxModifyShowTransaction_METHODS(M)                   \
  M(void, SetModifyShowMode, (MWoxModifyShowMode mode), (mode), ) \
  M(MWoxModifyShowMode, GetModifyShowMode, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxModifyShowTransaction, KVOBaseUnknown)
