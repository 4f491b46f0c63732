#pragma once
// The editor's header manager: keeps the command headers in step with the part being edited.
#include "KVOInterface.h"

class KVOCommandHeader;

// SetPart binds the manager to the part (the argument's KVOIPrtPart) and marks the headers for a
// refresh at the next idle moment; a null part only drops the subscription to the bound part.
// AddHeader and RemoveHeader register a header (not held: it leaves before it goes) and let it go.
#define KVOIZOLTCmdHeaderManager_METHODS(M)                   \
  M(void, SetPart, (KVOBaseUnknown_var part), (part), )       \
  M(void, AddHeader, (KVOCommandHeader * header), (header), ) \
  M(void, RemoveHeader, (KVOCommandHeader * header), (header), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZOLTCmdHeaderManager, KVOBaseUnknown)
