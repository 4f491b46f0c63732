#pragma once
// What a document's icon providers say of an object shown in the tree: an icon name, and mask icons,
// each a name with three integers. A provider that has nothing to say of the object answers E_FAIL.
#include <vector>

#include "KVOInterface.h"
#include "KVOUnicodeString.h"

struct KVOIconMask {
  KVOUnicodeString name;
  int values[3] = {0, 0, 0};
};

#define KVOIIconProvider_METHODS(M)                                                             \
  M(HRESULT, GetIconName, (KVOBaseUnknown * object, KVOUnicodeString & name), (object, name), ) \
  M(HRESULT, GetMasks, (KVOBaseUnknown * object, std::vector<KVOIconMask> & masks), (object, masks), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIIconProvider, KVOBaseUnknown)
