#pragma once
// Brings a feature's visualisation back after a load, an undo or a redo.
#include "KVOInterface.h"

#define KVOIZOLTRestore_METHODS(M) M(HRESULT, Restore, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZOLTRestore, KVOBaseUnknown)
