/*
 * Completes the class declared for the curve adapter, adding no behaviour of its own.
 */
#include "KVOExtILineicGraphicProperties.h"

KVO_IMPLEMENT_CLASS(KVOExtILineicGraphicProperties, Implementation, KVOBaseUnknown)
