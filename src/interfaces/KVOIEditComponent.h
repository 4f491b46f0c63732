#pragma once
// Implemented by other libraries for the objects whose components the user may edit one by one: a new
// list of the editable components, which the caller deletes.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIEditComponent_METHODS(M) M(KVOListValKVOBaseUnknown_var*, GetComponents, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEditComponent, KVOBaseUnknown)
