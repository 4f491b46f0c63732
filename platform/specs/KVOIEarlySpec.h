#pragma once
// An early specification: what a selection-set path was stored for before its features existed. No
// operation of its own is asked here.
#include "KVOIID.h"
#include "KVOInterface.h"

#define KVOIEarlySpec_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEarlySpec, KVOBaseUnknown)
