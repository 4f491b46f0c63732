/*
 * Defines a second identifier, distinct from KVOIPartReplaceInverse's, so commands can name
 * either.
 */
#include "KVOIPartReplaceInverse2.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPartReplaceInverse2, "{4730AB8C-298F-493C-ADE0-CFE3CD1F6CD1}")
KVO_QUERYABLE(KVOIPartReplaceInverse2)
