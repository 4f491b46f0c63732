#pragma once
// The visualisation life of a part, body, set, sketch or 3D element: on behalf of the representations
// it follows the feature's deletion, its updates and its visualisation parent. Subscribe's mask: bit 0
// the delete subscription, bits 1 and 2 the link to the container's list of lives. SubscribeToUpdate's
// mode 1 also re-sends the feature's graphic attributes at each update. SetUndoDeleteMode 0 prepares a
// deletion made by an undo, 1 ends it.
#include "KVOInterface.h"

#define KVOIWoxVisuLife_METHODS(M)                  \
  M(void, Subscribe, (int mask), (mask), )          \
  M(void, SubscribeToUpdate, (int mode), (mode), )  \
  M(int, IsDeleted, (), (), )                       \
  M(void, ResetDeleted, (), (), )                   \
  M(void, RefreshVisuParent, (), (), )              \
  M(void, SetUndoDeleteMode, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxVisuLife, KVOBaseUnknown)
