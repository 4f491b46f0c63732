#pragma once
// A product: the product it is an instance of (its reference: the product of attribute "Reference",
// else the product itself), the representation it shows (a part, KVOPrdRootProduct), filled into a
// handle, also by the representation's name, and its part number (the text attribute "PartNumber", else
// its name); the stand-in's parts are loaded, so asking for the load changes nothing. AddShapeRep makes a
// part the one representation the product shows, its number 1 in index: a part of the product's own
// container, or for a product of a part document's product container that document's part, which makes
// it the document's product (E_FAIL when the document has another). E_INVALIDARG for what is no part or
// a part it cannot show; the name and the activation flag change nothing.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOString.h"

#define KVOIProduct_METHODS(M)                                                                              \
  M(KVOBaseUnknown_var, GetReferenceProduct, (), (), )                                                      \
  M(HRESULT, GetShapeRep, (KVOBaseUnknown_var & rep, int mode), (rep, mode), )                              \
  M(KVOString, GetPartNumber, (), (), )                                                                     \
  M(HRESULT, SetPartNumber, (const KVOString& number), (number), )                                          \
  M(HRESULT, GetRepresentation, (const char* name, KVOBaseUnknown_var& rep, int load), (name, rep, load), ) \
  M(HRESULT, AddShapeRep, (KVOBaseUnknown * part, const char* name, int& index, int activate),              \
    (part, name, index, activate), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProduct, KVOBaseUnknown)
