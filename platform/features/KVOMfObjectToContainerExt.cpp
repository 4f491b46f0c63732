/*
 * Answers for a geometrical sub-element by handing the extended feature on to the B-Rep services,
 * which find the container.
 */
#include "KVOMfObjectToContainerExt.h"

#include "KVOMfBRepServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMfObjectToContainerExt, CodeExtension, KVOBaseUnknown, "GeometricalSubElement")
KVO_BOA(KVOIObjectToContainer, KVOMfObjectToContainerExt)

KVOIContainer* KVOMfObjectToContainerExt::GetContainer() {
  return KVOMfBRepServices::GetSpecContainer(static_cast<KVOISpecObject*>(Feature()));
}
