#pragma once
// Marker: a feature whose parents (what it designates) and children (what designates it) can be shown
// in a parent-children graph: every feature of a part but the part itself.
#include "KVOInterface.h"

#define KVOIParentChildrenList_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIParentChildrenList, KVOBaseUnknown)
