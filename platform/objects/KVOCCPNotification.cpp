/*
 * Defines the class data of the paste notification, derived from KVONotification.
 */
#include "KVOCCPNotification.h"

KVO_IMPLEMENT_CLASS(KVOCCPNotification, Implementation, KVONotification)
