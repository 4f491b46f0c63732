/*
 * Ties the run-time class support declared in the header to KVONotification as base.
 */
#include "KVOGofWarning.h"

KVO_IMPLEMENT_CLASS(KVOGofWarning, Implementation, KVONotification)
