/*
 * Defines the identifier that marks curve results; the interface adds no methods.
 */
#include "KVOIMfMonoDimResult.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfMonoDimResult, "{6F050B0E-962C-4DB0-AFAD-08E2338069E2}")
KVO_QUERYABLE(KVOIMfMonoDimResult)
