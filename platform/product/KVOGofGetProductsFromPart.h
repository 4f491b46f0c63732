#pragma once
// The products of a part: the product of its part document when it is that document's part
// (KVOPrdRootProduct), first, then those that show it (their "ShapeRep"), in the order they were made.
// The products of a document: the products among the roots of its product container, in their order
// (more than one only in a file that holds them); for a document without product container, the products
// of its part. A new list the caller deletes (empty when none); null for an object that is neither.
#include "KVOListValKVOBaseUnknown_var.h"

KVOListValKVOBaseUnknown_var* KVOGofGetProductsFromPart(KVOBaseUnknown* part);
