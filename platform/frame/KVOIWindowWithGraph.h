#pragma once
// A window of a class of its own that shows a specification tree: the tree's box (not held), or null.
#include "KVOInterface.h"

class KVONavigBox;

#define KVOIWindowWithGraph_METHODS(M) M(KVONavigBox*, GetGraph, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWindowWithGraph, KVOBaseUnknown)
