#pragma once
#include "KVOListPtr.h"
#include "KVOSelectionSetPath.h"

using KVOListPtrKVOSelectionSetPath = KVOListPtr<KVOSelectionSetPath>;
