#pragma once
// A product: the product it is an instance of (its reference: the product of attribute "Reference",
// else the product itself), the representation it shows (a part), filled into a handle, also by the
// representation's name, and its part number (the text attribute "PartNumber", else its name); the
// stand-in's parts are loaded, so asking for the load changes nothing.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIProduct_METHODS(M)                                                 \
  M(KVOBaseUnknown_var, GetReferenceProduct, (), (), )                         \
  M(HRESULT, GetShapeRep, (KVOBaseUnknown_var & rep, int mode), (rep, mode), ) \
  M(KVOString, GetPartNumber, (), (), )                                        \
  M(HRESULT, SetPartNumber, (const KVOString& number), (number), )             \
  M(HRESULT, GetRepresentation, (const char* name, KVOBaseUnknown_var& rep, int load), (name, rep, load), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProduct, KVOBaseUnknown)
