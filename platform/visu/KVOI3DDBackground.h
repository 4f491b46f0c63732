#pragma once
// An object shown in the 3D background of a window (a context the edited object sits in): its rep is
// drawn behind, and a path that holds it is in a background context.
#include "KVOInterface.h"

#define KVOI3DDBackground_METHODS(M) M(int, IsIn3DBackground, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DDBackground, KVOBaseUnknown)
