#pragma once
// Gives the document an object lives in (no reference added; the document outlives its objects).
#include "KVOInterface.h"

class KVODocument;

#define KVOILinkableObject_METHODS(M) M(KVODocument*, GetDocument, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOILinkableObject, KVOBaseUnknown)
