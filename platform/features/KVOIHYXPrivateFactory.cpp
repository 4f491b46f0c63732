/*
 * Defines the ID and query support for the container's plane-creating factory.
 */
#include "KVOIHYXPrivateFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIHYXPrivateFactory, "{E6A49D83-1F27-4B5C-8D90-37C2A5E81F46}")
KVO_QUERYABLE(KVOIHYXPrivateFactory)
