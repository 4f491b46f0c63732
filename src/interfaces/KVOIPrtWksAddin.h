#pragma once
// What other libraries implement to add their toolbars and menus to the part workshop; nothing here
// implements it.
#include "KVOIWorkbenchAddin.h"
#include "KVOInterface.h"

#define KVOIPrtWksAddin_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtWksAddin, KVOIWorkbenchAddin)
