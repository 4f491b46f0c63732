#pragma once
#include "KVOListVal.h"
#include "KVOUnicodeString.h"

using KVOListValKVOUnicodeString = KVOListVal<KVOUnicodeString>;
