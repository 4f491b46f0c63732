#pragma once
// The parameter factory of the part container ("KVOPrtCont").
#include "KVOICkeParmFactory.h"
#include "KVOMfExtension.h"

class KVOMfParmFactoryExt : public KVOICkeParmFactory, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  // Null for an identifier that no interface name is known for.
  KVOBaseUnknown* CreateVisitor(const IID& iid, KVOListValKVOBaseUnknown_var* collected) override;
  HRESULT RegisterLiteralTypes() override;
};
