#pragma once
// Told by the frame when the display filter of a document changed (the layers it shows).
#include "KVOInterface.h"

#define KVOIVrenkDocumentFilterModification_METHODS(M) M(void, FilterModified, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVrenkDocumentFilterModification, KVOBaseUnknown)
