/*
 * Binds the inherited edge properties to three late types through a chained tie.
 */
#include "KVOMechToolEdgeProperty.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolEdgeProperty, DataExtension, KVOExtIEdgeGraphicProperties,
                        "MechanicalTool", "HYXTool", "HybridBody")
KVO_TIE_CHAINED(KVOIEdgeGraphicProperties, KVOMechToolEdgeProperty)
