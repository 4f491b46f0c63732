/*
 * Fixes KVOISaveLoadError's interface identifier and makes it queryable.
 */
#include "KVOISaveLoadError.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISaveLoadError, "{0C7D4E92-3B15-4A86-B2F0-9E61D83A5C47}")
KVO_QUERYABLE(KVOISaveLoadError)
