/*
 * Query support for features that answer both the drop test and the drop.
 */
#include "KVOIDruDragAndDrop.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruDragAndDrop, "{C5E81F3A-2B94-4D7E-8A06-F3D19B4C6E25}")
KVO_QUERYABLE(KVOIDruDragAndDrop)
