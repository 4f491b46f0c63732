/*
 * Ties KVOModify to KVOModelEntityNotification as its base type.
 */
#include "KVOModify.h"

KVO_IMPLEMENT_CLASS(KVOModify, Implementation, KVOModelEntityNotification)
