#pragma once
// A knowledge relation: the parameters it drives (its list attribute "Outputs"), in order.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOICkeRelation_METHODS(M) \
  M(HRESULT, ListOutputs, (KVOListValKVOBaseUnknown_var & outputs), (outputs), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeRelation, KVOBaseUnknown)
