/*
 * Defines the identifier by which objects are queried for KVOINavigateObjectModify.
 */
#include "KVOINavigateObjectModify.h"

KVO_DEFINE_IID(KVOINavigateObjectModify, "{570B9D58-A5E4-4041-AE8A-770D91DB0298}")
