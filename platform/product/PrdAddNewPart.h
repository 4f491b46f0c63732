#pragma once
// A new part in a product: a new product under it that shows a new part of the same name, made with its
// main body and reserved sets, and flagged "FromKVOPart" as the product of a part. With a reference
// product, the new product is an instance of it instead (attribute "Reference") and shows the part the
// reference shows; no part is made. The name is the new product's part number; without one (null or
// empty) it is "Part" and the next number no product under that product has. Null when the father is no
// product, the reference is no product, a product under the father has that number or name already, or the
// model refuses a creation; nothing is left half made.
#include "KVOHandle.h"

KVOBaseUnknown_var PrdAddNewPart(KVOBaseUnknown* product, KVOBaseUnknown* referenceProduct, const char* name);
