/*
 * Puts the inherited geometry vis properties on GeometricalElement3D, adding no behaviour.
 */
#include "KVOExtIGeom3DVisProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOExtIGeom3DVisProperties, DataExtension, KVOEGeom3DVisProperties,
                        "GeometricalElement3D")
KVO_BOA(KVOIVisProperties, KVOExtIGeom3DVisProperties)
