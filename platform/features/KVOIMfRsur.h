#pragma once
// A B-Rep face feature: whether it designates the face of a face access (non-zero when so), and
// its cells in a result (a feature or a body; a KVOError when it designates nothing there).
#include "KVOIRSur.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIMfRsur_METHODS(M)                                                                   \
  M(int, IsSameFace, (KVOIRSur * face), (face), )                                               \
  M(HRESULT, GetCellsInResult, (KVOBaseUnknown * result, KVOListValKVOBaseUnknown_var & cells), \
    (result, cells), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfRsur, KVOBaseUnknown)
