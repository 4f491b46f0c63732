#pragma once
// Inputs of a feature: its inputs in order, its main input, and its kind (1: the feature modifies
// its main input, 0: it stands on its own). The kind fails when the main input has left the model.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIInputDescription_METHODS(M)                                            \
  M(HRESULT, GetListOfInputs, (KVOListValKVOISpecObject_var & inputs), (inputs), ) \
  M(HRESULT, GetMainInput, (KVOISpecObject_var & input), (input), )                \
  M(HRESULT, GetFeatureType, (int& type), (type), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIInputDescription, KVOBaseUnknown)
