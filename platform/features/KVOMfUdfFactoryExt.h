#pragma once
// The user features of the part container ("KVOPrtCont").
#include "KVOIUdfFactoryPrivate.h"
#include "KVOMfExtension.h"

class KVOMfUdfFactoryExt : public KVOIUdfFactoryPrivate, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOListValKVOBaseUnknown_var* GetUserFeatures() override;
};
