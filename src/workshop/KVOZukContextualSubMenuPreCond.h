#pragma once
// The test the frame makes before it offers the contextual sub-menus of the part's objects: 1 when the
// object belongs to the part UI-active in the current editor. One function, exported under the name
// of each sub-menu that the frame asks for.
#include "KVOInterface.h"

extern "C" {
KVO_EXPORT int ZukContextualSubMenuPreCond(KVOBaseUnknown* object);
KVO_EXPORT int HYXToolFeatureContextualSubMenuPreCond(KVOBaseUnknown* object);
KVO_EXPORT int MechanicalToolContextualSubMenuPreCond(KVOBaseUnknown* object);
KVO_EXPORT int SolidContextualSubMenuPreCond(KVOBaseUnknown* object);
}
