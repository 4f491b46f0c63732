#pragma once
// What the frame asks when the user goes from one workshop to another: from and to are the workshops
// left and entered, the other two texts are passed on. 1 when the transition was handled.
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIWorkbenchTransition_METHODS(M)                                                            \
  M(int, DoTransition,                                                                                \
    (const KVOString& from, const KVOString& fromData, const KVOString& to, const KVOString& toData), \
    (from, fromData, to, toData), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWorkbenchTransition, KVOBaseUnknown)
