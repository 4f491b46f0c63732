/*
 * Registers the class; its values are set by the inline constructor and only read afterwards.
 */
#include "KVOBrpNodeData.h"

KVO_IMPLEMENT_CLASS(KVOBrpNodeData, Implementation, KVOBaseUnknown)
