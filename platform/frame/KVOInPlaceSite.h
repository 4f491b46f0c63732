#pragma once
// The site of an object that the frame activates in place: it may refuse the activation
// (CanInPlaceActivate answers 0) and hears of the object's UI activation and deactivation.
#include "KVOInterface.h"

#define KVOInPlaceSite_METHODS(M)       \
  M(int, CanInPlaceActivate, (), (), )  \
  M(int, OnInPlaceActivate, (), (), )   \
  M(int, OnInPlaceDeactivate, (), (), ) \
  M(int, OnUIActivate, (), (), )        \
  M(int, OnUIDeactivate, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOInPlaceSite, KVOBaseUnknown)
