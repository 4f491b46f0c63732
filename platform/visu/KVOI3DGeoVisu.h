#pragma once
// The visualisation of an object in the 3D view. Same operations as KVOIVisu.
#include "KVOIVisu.h"

#define KVOI3DGeoVisu_METHODS(M)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DGeoVisu, KVOIVisu)
