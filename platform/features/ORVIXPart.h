#pragma once
// The automation interface of a part, named in journal records; the stand-in answers it with no
// operation of its own.
#include "KVOInterface.h"

#define ORVIXPart_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, ORVIXPart, KVOBaseUnknown)
