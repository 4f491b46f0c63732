/*
 * Defines the ID for reaching a feature's body, result and naming scope.
 */
#include "KVOIGeometricalElement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIGeometricalElement, "{4667CA37-3DC4-47C1-9029-3D485CDFDC4D}")
KVO_QUERYABLE(KVOIGeometricalElement)
