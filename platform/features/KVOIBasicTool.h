#pragma once
// A body or geometrical set: the boolean operation that operates it (or null).
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIBasicTool_METHODS(M) M(KVOISpecObject_var, GetOperation, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBasicTool, KVOBaseUnknown)
