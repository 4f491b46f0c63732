/*
 * Lets a caller query a shape feature of any kind for its profile.
 */
#include "KVOIASketchBasedShape.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIASketchBasedShape, "{A66BFEBF-03AA-4467-84CA-39E722FB0E21}")
KVO_QUERYABLE(KVOIASketchBasedShape)
