/*
 * Names KVOBaseUnknown, not the template base, as the base for the class macros.
 */
#include "KVOExtIEdgeGraphicProperties.h"

KVO_IMPLEMENT_CLASS(KVOExtIEdgeGraphicProperties, Implementation, KVOBaseUnknown)
