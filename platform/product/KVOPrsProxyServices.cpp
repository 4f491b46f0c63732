/*
 * Checks the kind of the object, then hands out the container it lies in.
 */
#include "KVOPrsProxyServices.h"

#include "KVOKind.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

HRESULT KVOPrsProxyServices::GetCtorProxyCont(KVOBaseUnknown* product, KVOBaseUnknown_var& container) {
  container = NULL_var;
  KVOSpecFeature* p = KVOSpecFeature::From(product);
  // A product that lies in no container also gives E_FAIL.
  if (!p || !p->IsSubTypeOf("Product"_kind) || !p->GetContainer()) return E_FAIL;
  container = static_cast<KVOIContainer*>(p->GetContainer());
  return S_OK;
}
