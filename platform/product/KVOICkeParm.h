#pragma once
// A parameter as knowledge sees it: its type (a knowledge type of KVOParmDictionary), whether it is
// hidden from the user (the property "Hidden"), its value read as a boolean (not 0 is true), the
// relation that drives it (one listing it among its outputs; E_FAIL and null when none does), its kind
// and whether it is locked against change (the property "Locked").
//
// Kinds: 1 a real, 2 an integer, 3 a length, 4 an angle, 5 a boolean, 6 a text, 7 a feature; 0 for
// another type. A length and an angle are the dimensions a formula or a constraint can drive.
#include "KVOCke.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

#define KVOICkeParm_METHODS(M)                                                  \
  M(KVOString, Type, (), (), )                                                  \
  M(KVOCke::Boolean, IsHidden, (), (), )                                        \
  M(HRESULT, SetHidden, (KVOCke::Boolean hidden), (hidden), )                   \
  M(KVOCke::Boolean, GetBooleanValue, (), (), )                                 \
  M(HRESULT, GetDrivingRelation, (KVOBaseUnknown_var & relation), (relation), ) \
  M(int, GetKind, (), (), )                                                     \
  M(KVOCke::Boolean, IsLocked, (), (), )                                        \
  M(HRESULT, SetLocked, (KVOCke::Boolean locked), (locked), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeParm, KVOBaseUnknown)
