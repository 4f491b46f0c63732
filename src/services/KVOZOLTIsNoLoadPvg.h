#pragma once
// Whether "NO_LOAD_PVG" is set: then a part is never shown from its cached graphic stream. Read on the
// first call and kept for the process.
#include "KVOInterface.h"

KVO_EXPORT bool KVOZOLTIsNoLoadPvg();
