#pragma once
// The products that show a part (their "ShapeRep"), in the order they were made. A new list the caller
// deletes (empty when none); null for an object that is no part.
#include "KVOListValKVOBaseUnknown_var.h"

KVOListValKVOBaseUnknown_var* KVOGofGetProductsFromPart(KVOBaseUnknown* part);
