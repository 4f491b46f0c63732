/*
 * Defines the class data of the file-backed store, whose accessor is inline.
 */
#include "KVODocLockBytes.h"

KVO_IMPLEMENT_CLASS(KVODocLockBytes, Implementation, KVOBaseUnknown)
