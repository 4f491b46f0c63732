/*
 * Ties a notification that adds no data to its base class.
 */
#include "KVOMultiSel.h"

KVO_IMPLEMENT_CLASS(KVOMultiSel, Implementation, KVOVueNotification)
