/*
 * Ties the notification class to KVONotification as its base type.
 */
#include "KVOModelEntityNotification.h"

KVO_IMPLEMENT_CLASS(KVOModelEntityNotification, Implementation, KVONotification)
