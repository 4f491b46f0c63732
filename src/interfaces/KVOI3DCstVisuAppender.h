#pragma once
// Asks a 3D geometric element to append the representations of its constraints to its own.
#include "KVOInterface.h"

#define KVOI3DCstVisuAppender_METHODS(M) M(HRESULT, AppendConstraintReps, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOI3DCstVisuAppender, KVOBaseUnknown)
