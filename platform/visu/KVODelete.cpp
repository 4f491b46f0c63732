/*
 * Names KVOModelEntityNotification as the base of KVODelete for the class macros.
 */
#include "KVODelete.h"

KVO_IMPLEMENT_CLASS(KVODelete, Implementation, KVOModelEntityNotification)
