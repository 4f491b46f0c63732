#pragma once
// The load mode of a document. ChangeMode switches to a mode named in KVOMfLoadModeString (the flag is
// the modeler's and passed as 0); E_INVALIDARG for another name, the mode then unchanged.
// IsEditable is the document's yes/no state for changes kept with it: 1 in the edit mode, 0 for a
// document loaded for visualisation only.
#include "KVOInterface.h"

#define KVOILoadMode_METHODS(M)                                        \
  M(HRESULT, ChangeMode, (const char* mode, int flag), (mode, flag), ) \
  M(const char*, GetMode, (), (), )                                    \
  M(int, IsEditable, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOILoadMode, KVOBaseUnknown)
