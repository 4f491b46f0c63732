#pragma once
// B-Rep access to a face.
#include "KVOIBRepAccess.h"
#include "KVOInterface.h"

#define KVOIRSur_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIRSur, KVOIBRepAccess)
