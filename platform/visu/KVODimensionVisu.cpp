/*
 * Declares KVODimensionVisu a data extension of ConstraintPRT and builds its rep, a new bag at
 * each call.
 */
#include "KVODimensionVisu.h"

#include "KVO3DBagRep.h"
#include "KVOI3DGeoVisu.h"

KVO_IMPLEMENT_EXTENSION(KVODimensionVisu, DataExtension, KVOExtIVisu, "ConstraintPRT")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVODimensionVisu)

KVORep* KVODimensionVisu::BuildRep() {
  return new KVO3DBagRep;
}
