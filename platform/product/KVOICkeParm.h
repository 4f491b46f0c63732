#pragma once
// A parameter as knowledge sees it: its type (a knowledge type of KVOParmDictionary), whether it is
// hidden from the user (the property "Hidden"), its value read as a boolean (not 0 is true) and the
// relation that drives it (one listing it among its outputs; E_FAIL and null when none does).
#include "KVOCke.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

#define KVOICkeParm_METHODS(M)                                \
  M(KVOString, Type, (), (), )                                \
  M(KVOCke::Boolean, IsHidden, (), (), )                      \
  M(HRESULT, SetHidden, (KVOCke::Boolean hidden), (hidden), ) \
  M(KVOCke::Boolean, GetBooleanValue, (), (), )               \
  M(HRESULT, GetDrivingRelation, (KVOBaseUnknown_var & relation), (relation), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeParm, KVOBaseUnknown)
