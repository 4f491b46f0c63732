/*
 * Registers the path-carrying notification with KVOActivate as its parent class.
 */
#include "KVOSelectionNotification.h"

KVO_IMPLEMENT_CLASS(KVOSelectionNotification, Implementation, KVOActivate)
