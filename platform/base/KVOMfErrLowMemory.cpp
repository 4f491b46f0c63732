/*
 * Registers the low-memory error's meta-description with that of KVOError as its base.
 */
#include "KVOMfErrLowMemory.h"

KVO_IMPLEMENT_CLASS(KVOMfErrLowMemory, Implementation, KVOError)
