#pragma once
// The automation interface of a publication; the stand-in answers it with no operation of its own.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

#define ORVIXPublication_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, ORVIXPublication, KVOBaseUnknown)
