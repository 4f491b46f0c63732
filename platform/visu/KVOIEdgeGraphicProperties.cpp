/*
 * Defines the identifier by which an object's edge properties are requested.
 */
#include "KVOIEdgeGraphicProperties.h"

KVO_DEFINE_IID(KVOIEdgeGraphicProperties, "{E24D10D8-BFAD-40FC-AE1F-058057B00281}")
