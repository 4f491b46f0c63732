#include "KVOMfPrtContExt.h"

#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOQueryByName.h"
#include "KVOSpecContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPrtContExt, CodeExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_BOA(KVOIPrtContainer, KVOMfPrtContExt)
KVO_BOA(KVOIMfInternalImportFactory, KVOMfPrtContExt)

KVOISpecObject_var KVOMfPrtContExt::GetPart() {
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(container)));
}

KVOBaseUnknown_var KVOMfPrtContExt::GetGeometricContainer() {
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  KVODocument* doc = container ? container->GetDocument() : nullptr;
  return doc ? KVOBaseUnknown_var(doc->FindContainer("BraskGeom")) : KVOBaseUnknown_var();
}

HRESULT KVOMfPrtContExt::GetProductOfPath(KVOPathElement* path, KVOBaseUnknown_var& product) {
  product = NULL_var;
  if (!path) return E_INVALIDARG;
  // Products lie above the parts they hold, so the one nearest the leaf is the instance picked in.
  for (int i = path->GetSize(); i >= 1; --i)
    if (KVOBaseUnknown* element = path->GetElement(i); KVOAnswersInterface(element, "KVOIProduct")) {
      product = element;
      return S_OK;
    }
  return E_FAIL;
}
