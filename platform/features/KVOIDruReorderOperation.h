#pragma once
// An operation that moves features of a part to another place in its structure: after (0) or before
// (1) a feature, or inside (2) a body, a geometrical set or the part, at the end of its features. It
// runs between Start and End: the objects to move (features of one father, moved together in their
// order), then the destination, then the move. Every step before Start or after End answers E_FAIL.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

enum KVODruReorderPosition : int { KVODruReorderAfter = 0, KVODruReorderBefore = 1, KVODruReorderInside = 2 };

#define KVOIDruReorderOperation_METHODS(M)                                                   \
  M(HRESULT, Start, (), (), )                                                                \
  M(HRESULT, SetObjectsToMove, (const KVOListValKVOBaseUnknown_var& objects), (objects), )   \
  M(HRESULT, SetDestination, (KVOBaseUnknown * destination, KVODruReorderPosition position), \
    (destination, position), )                                                               \
  M(HRESULT, Move, (), (), )                                                                 \
  M(HRESULT, End, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruReorderOperation, KVOBaseUnknown)
