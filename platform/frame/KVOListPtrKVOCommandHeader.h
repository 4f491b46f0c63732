#pragma once
#include "KVOCommandHeader.h"
#include "KVOListPtr.h"

using KVOListPtrKVOCommandHeader = KVOListPtr<KVOCommandHeader>;
