#pragma once
// The views an object knows: a test by name, the current one (set and read), and the views it can
// show besides the built-in ones (those a workbench declared), in the order they were declared.
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOUnicodeString.h"

#define KVOIMfViewManager_METHODS(M)                                   \
  M(int, IsViewDefined, (const KVOUnicodeString& view), (view), )      \
  M(HRESULT, SetCurrentView, (const KVOUnicodeString& view), (view), ) \
  M(HRESULT, GetCurrentView, (KVOUnicodeString & view), (view), )      \
  M(HRESULT, GetViewNames, (KVOListValKVOUnicodeString & views), (views), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfViewManager, KVOBaseUnknown)
