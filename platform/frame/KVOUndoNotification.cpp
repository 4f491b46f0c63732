/*
 * Registers the notification's class under KVONotification; its members are defined inline.
 */
#include "KVOUndoNotification.h"

KVO_IMPLEMENT_CLASS(KVOUndoNotification, Implementation, KVONotification)
