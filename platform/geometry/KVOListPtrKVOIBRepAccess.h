/*
 * Names the pointer list of KVOIBRepAccess from a forward declaration alone.
 */
#pragma once
#include "KVOListPtr.h"

class KVOIBRepAccess;

using KVOListPtrKVOIBRepAccess = KVOListPtr<KVOIBRepAccess>;
