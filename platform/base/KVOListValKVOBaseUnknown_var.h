#pragma once
#include "KVOHandle.h"
#include "KVOListVal.h"

using KVOListValKVOBaseUnknown_var = KVOListVal<KVOBaseUnknown_var>;
