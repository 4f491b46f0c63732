#pragma once
// The body-visualisation container of a document ("KVOSeeBodyCont"): told that a save comes (mode 1),
// it keeps the mode until the next one; 0 while never told.
#include "KVOInterface.h"

#define KVOIVisuBodyContainer_METHODS(M)           \
  M(HRESULT, PrepareForSave, (int mode), (mode), ) \
  M(int, GetSaveMode, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuBodyContainer, KVOBaseUnknown)
