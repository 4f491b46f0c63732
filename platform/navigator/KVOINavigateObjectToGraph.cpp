/*
 * Defines the identifier by which objects are queried for KVOINavigateObjectToGraph.
 */
#include "KVOINavigateObjectToGraph.h"

KVO_DEFINE_IID(KVOINavigateObjectToGraph, "{E50E9389-3BAA-46CD-8E0A-CBC27046058E}")
