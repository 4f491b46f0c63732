#pragma once
// What selects a parameter on a path (a parameter itself, or a node that stands for one): the parameter.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIParmSelector_METHODS(M) M(KVOBaseUnknown_var, GetParameter, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIParmSelector, KVOBaseUnknown)
