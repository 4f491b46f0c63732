/*
 * Identifier and by-name query through which a provider is reached for its children.
 */
#include "KVOI3DVisuProvider.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOI3DVisuProvider, "{3A1C9E52-7B41-4E0D-9C5A-2F6B8D417E93}")
KVO_QUERYABLE(KVOI3DVisuProvider)
