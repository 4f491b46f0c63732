/*
 * Answers a view's display name and visualisation identifier by taking the name of the extended
 * object's type as the view name and looking it up in KVOMfViewDefs.
 */
#include "KVOMfViewCustoExt.h"

#include "KVOMetaClass.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOMfViewCustoExt, CodeExtension, KVOBaseUnknown, "MfViewCustomisation")
KVO_BOA(KVOIMfViewCusto, KVOMfViewCustoExt)

KVOUnicodeString KVOMfViewCustoExt::ViewName() {
  KVOBaseUnknown* object = ExtendedObject();
  KVOMetaClass* type = object ? object->GetMetaObject() : nullptr;
  // Without a type the name is empty, which the lookup answers with E_FAIL, since no customisation
  // can be declared for an empty name.
  return KVOUnicodeString(type ? type->GetName() : "");
}

HRESULT KVOMfViewCustoExt::GetDisplayName(KVOUnicodeString& name) {
  IID ignored{};
  return KVOMfViewDefs::GetViewCustomisation(ViewName(), name, ignored);
}

HRESULT KVOMfViewCustoExt::GetVisuIID(IID& iid) {
  KVOUnicodeString ignored;
  return KVOMfViewDefs::GetViewCustomisation(ViewName(), ignored, iid);
}
