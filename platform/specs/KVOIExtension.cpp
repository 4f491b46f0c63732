/*
 * Gives KVOIExtension its interface identifier and makes it queryable.
 */
#include "KVOIExtension.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIExtension, "{B56B9229-6764-400D-BD38-2F81F67CBE3A}")
KVO_QUERYABLE(KVOIExtension)
