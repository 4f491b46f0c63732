/*
 * Names KVOModelEntityNotification as the base of KVOEndTransactionOn for the class macros.
 */
#include "KVOEndTransactionOn.h"

KVO_IMPLEMENT_CLASS(KVOEndTransactionOn, Implementation, KVOModelEntityNotification)
