/*
 * Puts the inherited visualisation interface list on GeometricalElement3D, adding no behaviour.
 */
#include "KVOExtIGeom3DVisuInterfaces.h"

KVO_IMPLEMENT_EXTENSION(KVOExtIGeom3DVisuInterfaces, DataExtension, KVOExtIVisuInterfaces,
                        "GeometricalElement3D")
KVO_BOA(KVOIVisuInterfaces, KVOExtIGeom3DVisuInterfaces)
