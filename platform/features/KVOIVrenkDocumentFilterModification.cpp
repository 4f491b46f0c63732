/*
 * Defines the IID of KVOIVrenkDocumentFilterModification and makes the interface queryable.
 */
#include "KVOIVrenkDocumentFilterModification.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVrenkDocumentFilterModification, "{3E81B5C2-94D7-4A06-B1F8-6C2D0E9A7B43}")
KVO_QUERYABLE(KVOIVrenkDocumentFilterModification)
