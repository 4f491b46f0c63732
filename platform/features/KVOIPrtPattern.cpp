/*
 * Defines the identifier by which a feature is recognised as a pattern.
 */
#include "KVOIPrtPattern.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrtPattern, "{B708DCF3-5B6B-4E3F-9561-DFE60AA295B7}")
KVO_QUERYABLE(KVOIPrtPattern)
