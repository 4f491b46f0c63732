#pragma once
// A topological body: its cells (of one dimension, or all with -1) and its lowest dimension.
#include "KVOGeometry.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOBody_METHODS(M)                                                                             \
  M(HRESULT, GetAllCells, (KVOListValKVOBaseUnknown_var & cells, int dimension), (cells, dimension), ) \
  M(KVOBaseUnknown_var, FindCell, (const char* name), (name), )                                        \
  M(int, GetLowDimension, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOBody, KVOGeometry)
