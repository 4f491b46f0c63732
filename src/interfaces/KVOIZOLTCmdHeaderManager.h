#pragma once
// The editor's header manager: keeps the command headers in step with the part being edited.
#include "KVOInterface.h"

// SetPart binds the manager to the part (the argument's KVOIPrtPart) and marks the headers for a
// refresh at the next idle moment; a null part only drops the subscription to the bound part.
#define KVOIZOLTCmdHeaderManager_METHODS(M) M(void, SetPart, (KVOBaseUnknown_var part), (part), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZOLTCmdHeaderManager, KVOBaseUnknown)
