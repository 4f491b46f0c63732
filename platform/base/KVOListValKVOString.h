#pragma once
#include "KVOListVal.h"
#include "KVOString.h"

using KVOListValKVOString = KVOListVal<KVOString>;
