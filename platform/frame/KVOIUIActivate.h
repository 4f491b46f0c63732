#pragma once
// The frame's activation interface of an object that can be UI-active (a part, a part container, a
// sketch under edition). Only its identifier is known here: refreshes about an activation carry it.
#include "KVOIID.h"

extern const IID IID_KVOIUIActivate;
