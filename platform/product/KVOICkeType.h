#pragma once
// A type the knowledge language names: its name, the late type it stands for.
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOICkeType_METHODS(M) M(KVOString, Name, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeType, KVOBaseUnknown)
