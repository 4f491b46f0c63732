#pragma once
// The view a part shows: one view for a single window, or MfUnsetView when every window shows its own.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIWoxPartMultiViewer_METHODS(M)                                    \
  M(void, SetView, (const KVOUnicodeString& view, int mode), (view, mode), ) \
  M(void, ResetView, (), (), )                                               \
  M(const KVOUnicodeString&, GetView, (), (), )                              \
  M(void, SetViewToRestore, (unsigned char flag), (flag), )                  \
  M(unsigned char, IsViewToRestore, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxPartMultiViewer, KVOBaseUnknown)
