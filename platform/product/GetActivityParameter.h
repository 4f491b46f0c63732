#pragma once
// The parameter that holds a feature's activity: its component attribute "Activity", when that holds a
// parameter. E_FAIL and null when the feature has none.
#include "KVOICkeParm.h"
#include "KVOISpecAttrAccess.h"

HRESULT GetActivityParameter(KVOISpecAttrAccess* feature, KVOICkeParm_var& parameter);
