#pragma once
// Answered by a container whose features an application undoes itself, so that the object modeler's
// undo tells them nothing. No container of the stand-in answers it.
#include "KVOInterface.h"

#define KVOIApplicativeUndo_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIApplicativeUndo, KVOBaseUnknown)
