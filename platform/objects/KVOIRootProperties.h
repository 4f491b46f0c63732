#pragma once
// The property editors an object offers in its properties dialog, by the names of their editors.
#include "KVOInterface.h"
#include "KVOListValKVOString.h"

#define KVOIRootProperties_METHODS(M) M(KVOListValKVOString, GetPropertyEditors, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIRootProperties, KVOBaseUnknown)
