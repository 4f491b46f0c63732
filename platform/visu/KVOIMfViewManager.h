#pragma once
// The views an object knows: a test by name, and the current one (set and read).
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIMfViewManager_METHODS(M)                                   \
  M(int, IsViewDefined, (const KVOUnicodeString& view), (view), )      \
  M(HRESULT, SetCurrentView, (const KVOUnicodeString& view), (view), ) \
  M(HRESULT, GetCurrentView, (KVOUnicodeString & view), (view), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfViewManager, KVOBaseUnknown)
