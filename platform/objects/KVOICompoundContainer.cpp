/*
 * Defines KVOICompoundContainer's identifier and registers the interface as queryable.
 */
#include "KVOICompoundContainer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICompoundContainer, "{BD4277DF-7725-4F34-9BF1-A3E7BED61CDA}")
KVO_QUERYABLE(KVOICompoundContainer)
