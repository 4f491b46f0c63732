#pragma once
// Collection of untyped pointers indexed from 1; entries may be nulled in place through [].
#include "KVOListPtr.h"

using KVORawCollPV = KVOListPtr<void>;
