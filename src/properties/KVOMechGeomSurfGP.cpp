/*
 * Binds the inherited surfacic properties to 3D elements, adding no behaviour.
 */
#include "KVOMechGeomSurfGP.h"

KVO_IMPLEMENT_EXTENSION(KVOMechGeomSurfGP, CodeExtension, KVOExtISurfacicGraphicProperties,
                        "GeometricalElement3D")
KVO_TIE(KVOISurfacicGraphicProperties, KVOMechGeomSurfGP)
