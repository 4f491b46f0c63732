#pragma once
// The customisation of a declared view (KVOMfViewDefs::DeclareViewCustomisation), answered by a named
// object whose late type is the view's name.
#include "KVOIMfViewCusto.h"

class KVOMfViewCustoExt : public KVOIMfViewCusto {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetDisplayName(KVOUnicodeString& name) override;
  HRESULT GetVisuIID(IID& iid) override;

 private:
  KVOUnicodeString ViewName();
};
