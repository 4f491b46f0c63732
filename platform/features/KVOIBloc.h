#pragma once
// A block of constraints: it updates the constraints it is given, in order, each as its own update
// does, so the first that fails throws its error and those before it stay updated. What is not a
// constraint is passed over.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOIDomain;

#define KVOIBloc_METHODS(M)                                                          \
  M(HRESULT, UpdateConstraints,                                                      \
    (const KVOListValKVOBaseUnknown_var& constraints, KVOIDomain* domain = nullptr), \
    (constraints, domain), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBloc, KVOBaseUnknown)
