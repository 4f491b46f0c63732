/*
 * Binds the inherited mesh properties to three late types through a chained tie.
 */
#include "KVOMechToolMeshProperty.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolMeshProperty, DataExtension, KVOExtIMeshGraphicProperties,
                        "MechanicalTool", "HYXTool", "HybridBody")
KVO_TIE_CHAINED(KVOIMeshGraphicProperties, KVOMechToolMeshProperty)
