#pragma once
// A window that compares a user feature with its counterpart, side by side: side 0 and side 1, each
// with its own selection sets, tree and viewer. The accessors add no reference (the window holds them); a
// side that does not exist gives null. The comparison (KVOIUdfComparison) pairs what each side shows.
// The edit state is 1 once the window is open for editing what it compares, 0 while it only shows it.
#include "KVOInterface.h"

class KVOCSO;
class KVOHSO;
class KVOISO;
class KVONavigBox;
class KVOViewer;

#define KVOIUdfComparisonWindow_METHODS(M)                                                \
  M(HRESULT, GetComparedObject, (KVOBaseUnknown * reserved, KVOBaseUnknown_var & object), \
    (reserved, object), )                                                                 \
  M(KVOCSO*, GetCSO, (int side), (side), )                                                \
  M(KVOHSO*, GetHSO, (int side), (side), )                                                \
  M(KVOISO*, GetISO, (int side), (side), )                                                \
  M(KVONavigBox*, GetNavigBox, (int side), (side), )                                      \
  M(KVOViewer*, GetSideViewer, (int side), (side), )                                      \
  M(HRESULT, GetComparison, (KVOBaseUnknown * reserved, KVOBaseUnknown_var & comparison), \
    (reserved, comparison), )                                                             \
  M(HRESULT, GetEditState, (unsigned char& state), (state), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUdfComparisonWindow, KVOBaseUnknown)
