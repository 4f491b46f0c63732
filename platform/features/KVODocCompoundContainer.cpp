#include "KVODocCompoundContainer.h"

#include "KVODocument.h"

KVO_IMPLEMENT_EXTENSION(KVODocCompoundContainer, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOICompoundContainer, KVODocCompoundContainer)

KVOBaseUnknown_var KVODocCompoundContainer::FindContainer(const char* name) {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  return KVOBaseUnknown_var(document ? document->FindContainer(name) : nullptr);
}
