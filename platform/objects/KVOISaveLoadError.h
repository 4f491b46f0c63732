#pragma once
// Where the save-load errors met while documents are read and saved go: the receiver takes the error
// over (its one reference) and keeps what it says. Null is ignored.
#include "KVOInterface.h"

class KVOSaveLoadError;

#define KVOISaveLoadError_METHODS(M) M(void, CollectSaveLoadError, (KVOSaveLoadError * error), (error), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISaveLoadError, KVOBaseUnknown)
