/*
 * Defines the identifier of KVOIFVertexAccess and makes the interface queryable.
 */
#include "KVOIFVertexAccess.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFVertexAccess, "{42D8B927-6840-4E86-99F6-F78CA4B65D57}")
KVO_QUERYABLE(KVOIFVertexAccess)
