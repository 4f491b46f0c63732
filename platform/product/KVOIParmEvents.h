#pragma once
// The events of a parameter: those that follow its value (its editors, the relations it drives, the
// tree) hear KVOMfParameterExt::ValueChangedEvent on the parameter when it is told that its value
// changed behind its setters, as when an undo gives the parameter back.
#include "KVOInterface.h"

#define KVOIParmEvents_METHODS(M) M(HRESULT, SendValueChanged, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIParmEvents, KVOBaseUnknown)
