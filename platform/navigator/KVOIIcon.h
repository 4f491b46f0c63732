#pragma once
// The icon an object shows in the specification tree: GetIconName fills the name of its pixmap and
// answers S_OK (a name left as it was means no icon of its own); SetIconName may be refused (E_FAIL).
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIIcon_METHODS(M)                                    \
  M(HRESULT, GetIconName, (KVOUnicodeString & name), (name), ) \
  M(HRESULT, SetIconName, (const KVOUnicodeString& name), (name), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIIcon, KVOBaseUnknown)
