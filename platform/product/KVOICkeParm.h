#pragma once
// A parameter as knowledge sees it: its type (a knowledge type of KVOParmDictionary) and whether it is
// hidden from the user (the property "Hidden").
#include "KVOCke.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOICkeParm_METHODS(M)           \
  M(KVOString, Type, (), (), )           \
  M(KVOCke::Boolean, IsHidden, (), (), ) \
  M(HRESULT, SetHidden, (KVOCke::Boolean hidden), (hidden), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeParm, KVOBaseUnknown)
