/*
 * Defines the identifier by which this marker, which has no methods, is queried.
 */
#include "KVOIDimGraphicalAnnotation.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDimGraphicalAnnotation, "{AE89FA2B-094F-4F01-BAFF-CC732131E7C2}")
KVO_QUERYABLE(KVOIDimGraphicalAnnotation)
