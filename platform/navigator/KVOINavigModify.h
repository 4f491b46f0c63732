#pragma once
// The look of a tree node, asked of its node extension: UpdateElem at each display or redraw of the
// node, ModifyShortHelp when the user lingers on it, Select and IsSelected for its selection state.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVONavigInstance;

#define KVOINavigModify_METHODS(M)                                 \
  M(void, UpdateElem, (KVONavigInstance * instance), (instance), ) \
  M(void, ModifyShortHelp, (KVOUnicodeString & help), (help), )    \
  M(void, Select, (int on), (on), )                                \
  M(int, IsSelected, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOINavigModify, KVOBaseUnknown)
