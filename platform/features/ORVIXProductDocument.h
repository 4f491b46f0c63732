#pragma once
// The automation interface of a product document; the stand-in answers it with no operation of its own.
#include "KVOInterface.h"

#define ORVIXProductDocument_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, ORVIXProductDocument, KVOBaseUnknown)
