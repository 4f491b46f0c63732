#pragma once
// The resolution of the stored paths of a selection set once the model changed: each path is rewritten
// to end at what is displayed now, with its validity; with removal set, invalid paths leave the list.
#include "KVOInterface.h"
#include "KVOListPtrKVOSelectionSetPath.h"

KVO_EXPORT void KVOGroupSelectionSetVisuEndOfPath(KVOListPtrKVOSelectionSetPath* paths,
                                                  unsigned char removal);
