/*
 * Registers the notification class with the object modeler under its base, KVONotification.
 */
#include "KVOSpecNotification.h"

KVO_IMPLEMENT_CLASS(KVOSpecNotification, Implementation, KVONotification)
