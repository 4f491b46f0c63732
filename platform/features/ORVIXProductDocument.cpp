/*
 * Defines the product document interface's identifier and lets queries find it.
 */
#include "ORVIXProductDocument.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(ORVIXProductDocument, "{774E8CCA-7555-4C41-B0AE-E1AF0F39DDBE}")
KVO_QUERYABLE(ORVIXProductDocument)
