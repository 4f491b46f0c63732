/*
 * Ties the in-place 3D site to mechanical parts, inheriting its behaviour unchanged.
 */
#include "KVOMechPart3DSite.h"

#include "KVOInPlace3DSite.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPart3DSite, DataExtension, KVOExtInPlace3DSite, "MechanicalPart")
KVO_TIE(KVOInPlace3DSite, KVOMechPart3DSite)
