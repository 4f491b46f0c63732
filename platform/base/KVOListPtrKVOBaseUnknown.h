#pragma once
#include "KVOBaseUnknown.h"
#include "KVOListPtr.h"

using KVOListPtrKVOBaseUnknown = KVOListPtr<KVOBaseUnknown>;
