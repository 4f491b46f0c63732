/*
 * Declares the interface through which a set reports its order and status, lists its features and
 * is refreshed.
 */
#pragma once
// A geometrical set, ordered or not, with its set status (0 public, 2 private).
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

// The two int queries return their value directly, leaving no separate HRESULT to report failure.
#define KVOIHYXTool_METHODS(M)                                                     \
  M(int, IsOrdered, (), (), )                                                      \
  M(int, GetSetStatus, (), (), )                                                   \
  M(HRESULT, SetSetStatus, (int status), (status), )                               \
  M(HRESULT, GetFeatures, (KVOListValKVOISpecObject_var & features), (features), ) \
  M(HRESULT, Refresh, (int depth), (depth), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIHYXTool, KVOBaseUnknown)
