/*
 * Defines the identifier by which an object's mesh properties are requested.
 */
#include "KVOIMeshGraphicProperties.h"

KVO_DEFINE_IID(KVOIMeshGraphicProperties, "{29F6DF3A-79B3-4F54-9BFD-E3CC038DEA61}")
