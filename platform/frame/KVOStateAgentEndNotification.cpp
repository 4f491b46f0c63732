/*
 * Registers the end notification as a direct child of KVONotification.
 */
#include "KVOStateAgentEndNotification.h"

KVO_IMPLEMENT_CLASS(KVOStateAgentEndNotification, Implementation, KVONotification)
