#pragma once
// An object that gives access to a feature and to the B-Rep object it is seen through (given when it
// answers the interface named, null otherwise). The show state is 1 shown, 0 hidden, and the tree's own
// show state follows it.
#include "KVOInterface.h"

#define KVOIFeatureAccess_METHODS(M)                                                   \
  M(KVOBaseUnknown_var, GetFeature, (), (), )                                          \
  M(KVOBaseUnknown_var, GetBRepObject, (const char* interfaceName), (interfaceName), ) \
  M(unsigned char, GetShowState, (), (), )                                             \
  M(HRESULT, SetShowState, (unsigned char state), (state), )                           \
  M(unsigned char, GetTreeShowState, (), (), )                                         \
  M(HRESULT, SetTreeShowState, (unsigned char state), (state), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFeatureAccess, KVOBaseUnknown)
