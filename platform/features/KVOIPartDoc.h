#pragma once
// What a part document tells of itself: the level it was last saved at (version and level), and whether
// this process created its part container (0) rather than read it (E_FAIL).
#include "KVOInterface.h"

#define KVOIPartDoc_METHODS(M)                                                 \
  M(HRESULT, GetLastSaveLevel, (int& version, int& level), (version, level), ) \
  M(HRESULT, IsNewDocument, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartDoc, KVOBaseUnknown)
