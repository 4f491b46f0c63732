#pragma once
// The part's table of visualisation interfaces, checked and cleaned on the modeler's demand: Check
// answers E_FAIL when duplicates are in use, Clean merges what the last Check found.
#include "KVOInterface.h"

#define KVOIQXCheckAndCleanMultiVisu_METHODS(M) \
  M(HRESULT, Check, (), (), )                   \
  M(HRESULT, Clean, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIQXCheckAndCleanMultiVisu, KVOBaseUnknown)
