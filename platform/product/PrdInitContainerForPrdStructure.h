#pragma once
// Readies a container for the product structure. The product container of a new part document gets
// the document's product (KVOPrdRootProduct), flagged "FromKVOPart" and "IsRoot" and named after the
// document; one that has it, or that is read while a document is being read (a loaded document keeps
// what its file holds), gets nothing. Other containers are left as they are. S_OK; E_INVALIDARG for
// what is no container of features; E_FAIL when the product cannot be made.
#include "KVOTypes.h"

class KVOBaseUnknown;

HRESULT PrdInitContainerForPrdStructure(KVOBaseUnknown* container);
