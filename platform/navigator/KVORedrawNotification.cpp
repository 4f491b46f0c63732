/*
 * Defines the class data of the notification that carries a redraw's kind.
 */
#include "KVORedrawNotification.h"

KVO_IMPLEMENT_CLASS(KVORedrawNotification, Implementation, KVONotification)
