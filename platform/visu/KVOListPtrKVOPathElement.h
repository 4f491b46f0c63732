#pragma once
#include "KVOListPtr.h"
#include "KVOPathElement.h"

using KVOListPtrKVOPathElement = KVOListPtr<KVOPathElement>;
