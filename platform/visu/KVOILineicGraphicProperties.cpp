/*
 * Defines the identifier by which an object's lineic properties are requested.
 */
#include "KVOILineicGraphicProperties.h"

KVO_DEFINE_IID(KVOILineicGraphicProperties, "{8343E813-D6F4-4FC1-A0D4-8F64ED04776E}")
