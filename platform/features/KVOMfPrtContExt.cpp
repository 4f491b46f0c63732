#include "KVOMfPrtContExt.h"

#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOMfPrtContExt, CodeExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_BOA(KVOIPrtContainer, KVOMfPrtContExt)

KVOISpecObject_var KVOMfPrtContExt::GetPart() {
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(container)));
}

KVOBaseUnknown_var KVOMfPrtContExt::GetGeometricContainer() {
  auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject());
  KVODocument* doc = container ? container->GetDocument() : nullptr;
  return doc ? KVOBaseUnknown_var(doc->FindContainer("BraskGeom")) : KVOBaseUnknown_var();
}
