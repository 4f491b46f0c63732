#pragma once
// What a sheet-metal part asks of the part's other commands: the caution is non-zero while the part's
// design is left to sheet-metal commands (its integer attribute "ShmCaution", 0 unless set). The
// acceptance test keeps out of its bodies' lists what answers 0: its sheet-metal root ("SHM_NewRoot"),
// which the part shows in a place of its own; anything else answers 1.
#include "KVOInterface.h"

#define KVOIShmCaution_METHODS(M) \
  M(int, GetCaution, (), (), )    \
  M(int, IsAccepted, (KVOBaseUnknown * child), (child), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIShmCaution, KVOBaseUnknown)
