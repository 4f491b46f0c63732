/*
 * Ties KVOVueNotification to its base KVONotification through the class macro.
 */
#include "KVOVueNotification.h"

KVO_IMPLEMENT_CLASS(KVOVueNotification, Implementation, KVONotification)
