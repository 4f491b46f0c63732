/*
 * Defines the ID and query support for colouring a single face.
 */
#include "KVOIFaceColorFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFaceColorFactory, "{DB4DB7B1-87AC-494C-A400-410CDE374A69}")
KVO_QUERYABLE(KVOIFaceColorFactory)
