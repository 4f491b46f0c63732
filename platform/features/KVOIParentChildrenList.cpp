/*
 * Defines the identifier marking features for the parent-children graph; it adds no methods.
 */
#include "KVOIParentChildrenList.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIParentChildrenList, "{3DD5FA61-B6AF-4838-ACD0-4A82133A740F}")
KVO_QUERYABLE(KVOIParentChildrenList)
