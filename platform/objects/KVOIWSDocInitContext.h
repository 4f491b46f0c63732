#pragma once
// The init context of a document: a short text that a warm start keeps of the document before it goes
// and hands back to the document it rebuilt. GetInitContext appends the document's context to the
// caller's text; SetInitContext hands one back.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIWSDocInitContext_METHODS(M)                                 \
  M(HRESULT, GetInitContext, (KVOUnicodeString & context), (context), ) \
  M(HRESULT, SetInitContext, (const KVOUnicodeString& context), (context), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWSDocInitContext, KVOBaseUnknown)
