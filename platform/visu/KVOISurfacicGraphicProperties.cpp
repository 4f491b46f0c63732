/*
 * Defines the identifier by which an object's surface properties are requested.
 */
#include "KVOISurfacicGraphicProperties.h"

KVO_DEFINE_IID(KVOISurfacicGraphicProperties, "{C91DE8D3-0CF7-4FAF-A36E-EA539115F0A5}")
