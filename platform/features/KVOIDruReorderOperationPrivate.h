#pragma once
// The two options of a reorder operation that only the modeler's own callers set. The stand-in keeps
// them for whoever reads them back; they change nothing in how it moves.
#include "KVOInterface.h"

#define KVOIDruReorderOperationPrivate_METHODS(M)     \
  M(HRESULT, SetFirstOption, (int value), (value), )  \
  M(HRESULT, SetSecondOption, (int value), (value), ) \
  M(HRESULT, GetOptions, (int& first, int& second), (first, second), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruReorderOperationPrivate, KVOBaseUnknown)
