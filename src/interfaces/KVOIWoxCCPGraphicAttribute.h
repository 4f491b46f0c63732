#pragma once
// Asked of an object that arrives by paste, to give itself the graphic attributes it should have where
// it landed. Known to other libraries by name only.
#include "KVOInterface.h"

#define KVOIWoxCCPGraphicAttribute_METHODS(M) M(HRESULT, SetGraphicAttributes, (), (), )

KVO_DECLARE_INTERFACE(, KVOIWoxCCPGraphicAttribute, KVOBaseUnknown)
