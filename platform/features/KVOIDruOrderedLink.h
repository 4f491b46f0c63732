#pragma once
// Whether a link of a feature follows the order of the part's history, so that what it designates must
// come before the feature and still be drawn there: 1 for a link (an attribute of the feature that
// designates features, named) held by a feature that stands in an ordered body or ordered geometrical
// set; 0 in a set that keeps no order, where a link may reach any feature, and for a name that is no
// link of the feature.
#include "KVOInterface.h"

#define KVOIDruOrderedLink_METHODS(M) M(int, IsOrderedLink, (const char* attribute), (attribute), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruOrderedLink, KVOBaseUnknown)
