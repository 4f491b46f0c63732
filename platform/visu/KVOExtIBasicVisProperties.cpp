/*
 * Names KVOExtIVisProperties as the base of KVOExtIBasicVisProperties for the class macros.
 */
#include "KVOExtIBasicVisProperties.h"

KVO_IMPLEMENT_CLASS(KVOExtIBasicVisProperties, Implementation, KVOExtIVisProperties)
