/*
 * Registers the notification base's meta-description with that of KVOBaseUnknown as its base.
 */
#include "KVONotification.h"

KVO_IMPLEMENT_CLASS(KVONotification, Implementation, KVOBaseUnknown)
