/*
 * Registers the cancel notification as a direct child of KVONotification.
 */
#include "KVOStateCancelNotification.h"

KVO_IMPLEMENT_CLASS(KVOStateCancelNotification, Implementation, KVONotification)
