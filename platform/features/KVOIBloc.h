#pragma once
// A block of constraints: it updates the constraints it is given, in order, each as its own update
// does, so the first that fails throws its error and those before it stay updated. What is not a
// constraint is passed over. A sketch is the block of its own constraints.
//
// Its mode is the solver's and is kept with the block: 2 until it is set; E_INVALIDARG for a negative
// one.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOIDomain;

#define KVOIBloc_METHODS(M)                                                          \
  M(HRESULT, UpdateConstraints,                                                      \
    (const KVOListValKVOBaseUnknown_var& constraints, KVOIDomain* domain = nullptr), \
    (constraints, domain), )                                                         \
  M(int, GetMode, (), (), )                                                          \
  M(HRESULT, SetMode, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBloc, KVOBaseUnknown)
