#pragma once
// A product: the representation it shows (a part), filled into a handle, also by the representation's
// name; the stand-in's parts are loaded, so asking for the load changes nothing.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIProduct_METHODS(M)                                                 \
  M(HRESULT, GetShapeRep, (KVOBaseUnknown_var & rep, int mode), (rep, mode), ) \
  M(KVOString, GetPartNumber, (), (), )                                        \
  M(HRESULT, GetRepresentation, (const char* name, KVOBaseUnknown_var& rep, int load), (name, rep, load), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProduct, KVOBaseUnknown)
