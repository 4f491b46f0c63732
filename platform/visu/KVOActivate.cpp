/*
 * Names KVOVueNotification as the base of KVOActivate for the class macros.
 */
#include "KVOActivate.h"

KVO_IMPLEMENT_CLASS(KVOActivate, Implementation, KVOVueNotification)
