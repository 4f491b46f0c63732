#pragma once
#include "KVOISpecObject.h"
#include "KVOListVal.h"

using KVOListValKVOISpecObject_var = KVOListVal<KVOISpecObject_var>;
