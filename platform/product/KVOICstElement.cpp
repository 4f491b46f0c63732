/*
 * Defines the KVOICstElement interface identifier and makes the interface available to queries.
 */
#include "KVOICstElement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICstElement, "{4BA9F1E1-CEF4-4878-AFD4-1B5BF1258070}")
KVO_QUERYABLE(KVOICstElement)
