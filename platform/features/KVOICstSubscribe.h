#pragma once
// A constraint subscribing again to its elements (after an undo or a restore): S_OK when it listens
// to each of them, E_FAIL when one of them has left the model.
#include "KVOInterface.h"

#define KVOICstSubscribe_METHODS(M) M(HRESULT, Subscribe, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICstSubscribe, KVOBaseUnknown)
