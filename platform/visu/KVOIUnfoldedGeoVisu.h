#pragma once
// The visualisation of an object in the unfolded view. Same operations as KVOIVisu.
#include "KVOIVisu.h"

#define KVOIUnfoldedGeoVisu_METHODS(M)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUnfoldedGeoVisu, KVOIVisu)
