#pragma once
// The compound container of a document: its member containers by name ("KVOPrtCont", "BraskGeom",
// "KVOMFBRP"); a null handle for a name the document has no container of.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOICompoundContainer_METHODS(M) M(KVOBaseUnknown_var, FindContainer, (const char* name), (name), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICompoundContainer, KVOBaseUnknown)
