/*
 * Reaches the document through the container's link and asks it by the container's type name, so
 * the state is that of whatever the document finds under that name.
 */
#include "KVODocContainerStorage.h"

#include "KVODocument.h"
#include "KVOHandle.h"
#include "KVOILinkableObject.h"

KVO_IMPLEMENT_EXTENSION(KVODocContainerStorage, CodeExtension, KVOBaseUnknown, "SpecContainer")
KVO_BOA(KVOIPersistStorage, KVODocContainerStorage)

int KVODocContainerStorage::GetStorageState() {
  KVOBaseUnknown* container = ExtendedObject();
  KVOILinkableObject_var linkable(container);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  return document ? document->GetStorageState(container->IsA()) : 1;
}
