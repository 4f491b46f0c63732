#pragma once
// A B-Rep part-tool node: a body shown through the B-Rep of the part. The rep identifier names its
// sub-rep in the rep of its object's container; the show state is 1 shown, 0 hidden, and the tree's
// own show state follows it.
#include "KVOInterface.h"

#define KVOIBRepPartTool_METHODS(M)                              \
  M(int, GetRepId, (), (), )                                     \
  M(unsigned char, GetShowState, (), (), )                       \
  M(HRESULT, SetShowState, (unsigned char state), (state), )     \
  M(unsigned char, GetTreeShowState, (), (), )                   \
  M(HRESULT, SetTreeShowState, (unsigned char state), (state), ) \
  M(KVOBaseUnknown_var, GetObject, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBRepPartTool, KVOBaseUnknown)
