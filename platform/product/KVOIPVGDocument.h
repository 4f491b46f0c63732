#pragma once
// A document shown from its cached graphic stream only (KVOIPVGVisuAccess), as a product's part may be
// before the part itself is read. GetDocument gives the document the stream is of.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIPVGDocument_METHODS(M) M(HRESULT, GetDocument, (KVOBaseUnknown_var & document), (document), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPVGDocument, KVOBaseUnknown)
