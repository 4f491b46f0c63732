#pragma once
// Activates the extensions of a type on a document; E_INVALIDARG when the object is no document or the
// type no known late type. Activating a type twice is harmless.
#include "KVOBaseUnknown.h"

HRESULT KVOActivateExtensions(KVOBaseUnknown* document, const char* type);
