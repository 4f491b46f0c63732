#pragma once
// The graphic standards a document holds, by name, kept with the document. ListStandards gives their
// names in the order they came. Load reads a standard file of the resources' standards (a file name,
// never a path) and, on success (0), holds its standard, which then lists by its name; a standard of
// the same name is not listed twice. The second argument of Load is the loader's, passed as 0.
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOUnicodeString.h"

#define KVOIStandardManager_METHODS(M)                                       \
  M(HRESULT, ListStandards, (KVOListValKVOUnicodeString & names), (names), ) \
  M(HRESULT, Load, (const KVOUnicodeString& fileName, int option), (fileName, option), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIStandardManager, KVOBaseUnknown)
