#pragma once
// The sub-menu an object adds to its contextual menu: the first item of a chain of starters and
// separators, which the object keeps until its next request (the frame does not release it); null
// when it adds nothing.
#include "KVOIID.h"
#include "KVOInterface.h"

class KVOCmdAccess;

#define KVOIContextualSubMenu_METHODS(M) M(KVOCmdAccess*, GetContextualSubMenu, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIContextualSubMenu, KVOBaseUnknown)
