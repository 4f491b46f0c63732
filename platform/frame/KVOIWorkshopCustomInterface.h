#pragma once
// What a workshop offers the user to customise; 0 when nothing.
#include "KVOIID.h"
#include "KVOInterface.h"

#define KVOIWorkshopCustomInterface_METHODS(M) M(int, IsCustomizable, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWorkshopCustomInterface, KVOBaseUnknown)
