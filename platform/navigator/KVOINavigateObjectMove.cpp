/*
 * Defines the identifier by which objects are queried for KVOINavigateObjectMove.
 */
#include "KVOINavigateObjectMove.h"

KVO_DEFINE_IID(KVOINavigateObjectMove, "{9C03D6B0-56FC-42E8-8BC3-D743EA5DFE4B}")
