/*
 * Ties the notification to KVONotification in the class system; the rest is inline.
 */
#include "KVOFrmEditorNotification.h"

KVO_IMPLEMENT_CLASS(KVOFrmEditorNotification, Implementation, KVONotification)
