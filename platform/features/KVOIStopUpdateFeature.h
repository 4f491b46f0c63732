#pragma once
// A stop point of the update: a feature that computes nothing and carries the comment shown when the
// update reaches it. Its activity is that of any feature (KVOIMechanicalProperties).
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIStopUpdateFeature_METHODS(M) M(HRESULT, GetComment, (KVOUnicodeString & comment), (comment), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStopUpdateFeature, KVOBaseUnknown)
