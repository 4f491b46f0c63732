/*
 * A successful query is all this interface tells, since its method list is empty.
 */
#include "KVOI3DGeometricalElement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOI3DGeometricalElement, "{0D2D88CE-FEFD-4798-B520-39FE4975D17B}")
KVO_QUERYABLE(KVOI3DGeometricalElement)
