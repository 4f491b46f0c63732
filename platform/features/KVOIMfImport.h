#pragma once
// An imported element: whether it names its source (flag 1 when its text attribute "SourceName" is
// set) and that name.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIMfImport_METHODS(M)                    \
  M(HRESULT, GetImportFlag, (int& flag), (flag), ) \
  M(HRESULT, GetImportText, (KVOUnicodeString & text), (text), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfImport, KVOBaseUnknown)
