#pragma once
// Marker: an annotation shown with its dimension.
#include "KVOInterface.h"

#define KVOIDimGraphicalAnnotation_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDimGraphicalAnnotation, KVOBaseUnknown)
