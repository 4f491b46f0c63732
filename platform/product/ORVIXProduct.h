#pragma once
// The automation interface of a product, named in journal records; the stand-in answers it with no
// operation of its own.
#include "KVOInterface.h"

#define ORVIXProduct_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, ORVIXProduct, KVOBaseUnknown)
