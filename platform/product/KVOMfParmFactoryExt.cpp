/*
 * Makes the visitors that collect parameters from a part container, and loads the literal types
 * from the resource directory's catalog. A visitor made here is what
 * KVOMfParmPublisherExt::VisitChildren expects.
 */
#include "KVOMfParmFactoryExt.h"

#include "KVODictionary.h"
#include "KVOEnv.h"
#include "KVOFeatureCatalog.h"
#include "KVOMfParmVisitor.h"

KVO_IMPLEMENT_EXTENSION(KVOMfParmFactoryExt, CodeExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_BOA(KVOICkeParmFactory, KVOMfParmFactoryExt)

KVOBaseUnknown* KVOMfParmFactoryExt::CreateVisitor(const IID& iid, KVOListValKVOBaseUnknown_var* collected) {
  // The base interface is named here directly rather than looked up in the dictionary.
  const char* name = iid == IID_KVOBaseUnknown ? "KVOBaseUnknown" : KVODictionary::InterfaceName(iid);
  if (!name || !collected) return nullptr;
  auto* visitor = new KVOMfParmVisitor(name, collected);
  visitor->AddRef();  // the caller's reference
  return visitor;
}

HRESULT KVOMfParmFactoryExt::RegisterLiteralTypes() {
  // The catalog's error text stays here; the caller sees only E_FAIL.
  std::string error;
  return KVOFeatureCatalog::Load(KVOGetResourceDir() + "/Literals.feat", error) ? S_OK : E_FAIL;
}
