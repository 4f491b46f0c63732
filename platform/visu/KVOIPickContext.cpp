/*
 * Defines the identifier of the pick context interface and declares it queryable.
 */
#include "KVOIPickContext.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPickContext, "{3F8A1D26-C4B7-4A09-8E5D-6B2F1C9E0A47}")
KVO_QUERYABLE(KVOIPickContext)
