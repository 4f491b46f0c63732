/*
 * Copies the project flags from the header of the document that owns the container. The extension
 * is declared for two container types, and a condition limits the answer to the one that is the
 * document's root.
 */
#include "KVODocProjectFlags.h"

#include "KVODocument.h"
#include "KVOSpecContainer.h"

namespace {
KVODocument* DocumentOf(KVOBaseUnknown* container) {
  auto* features = KVOImplAs<KVOSpecContainer>(container, 0);
  return features ? features->GetDocument() : nullptr;
}

int IsRootContainer(KVOBaseUnknown* o, const IID*) {
  KVODocument* document = DocumentOf(o);
  // The comparison uses the implementation behind the object, because the document returns its
  // containers as such.
  return document && document->GetRootContainer("KVOIContainer") == o->GetImpl(0) ? 1 : 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVODocProjectFlags, CodeExtension, KVOBaseUnknown, "AppliCont", "KVOPrtCont")
KVO_BOA_IF(KVOIStoredProjectFlag, KVODocProjectFlags, IsRootContainer)

HRESULT KVODocProjectFlags::GetProjectFlags(KVOListValKVOUnicodeString& flags) {
  flags.RemoveAll();
  KVODocument* document = DocumentOf(ExtendedObject());
  if (!document) return E_FAIL;
  for (const std::string& flag : document->GetHeader().projectFlags) flags.Append(KVOUnicodeString(flag));
  return S_OK;
}
