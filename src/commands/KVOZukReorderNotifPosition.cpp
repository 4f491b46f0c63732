/*
 * Supplies the run-time class definition of a notification derived from KVONotification.
 */
#include "KVOZukReorderNotifPosition.h"

KVO_IMPLEMENT_CLASS(KVOZukReorderNotifPosition, Implementation, KVONotification)
