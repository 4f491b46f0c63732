/*
 * Names KVOModelEntityNotification as the base of KVOCreate for the class macros.
 */
#include "KVOCreate.h"

KVO_IMPLEMENT_CLASS(KVOCreate, Implementation, KVOModelEntityNotification)
