#pragma once
// Takes a feature's graphic properties away again: its own vis properties, the colour features of its
// faces and the colours kept on its B-Rep nodes. The list receives the shapes cleaned on the way, for
// the caller to refresh; it belongs to the caller.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIPrtProperties_METHODS(M)                                                              \
  M(void, DeleteProperties, (int flag, KVOListValKVOBaseUnknown_var& touched), (flag, touched), ) \
  M(void, DeleteVisProperties, (), (), )                                                          \
  M(void, DeleteFaceColors, (KVOListValKVOBaseUnknown_var & touched), (touched), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPrtProperties, KVOBaseUnknown)
