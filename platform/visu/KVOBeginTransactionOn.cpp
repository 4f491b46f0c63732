/*
 * Names KVOModelEntityNotification as the base of KVOBeginTransactionOn for the class macros.
 */
#include "KVOBeginTransactionOn.h"

KVO_IMPLEMENT_CLASS(KVOBeginTransactionOn, Implementation, KVOModelEntityNotification)
