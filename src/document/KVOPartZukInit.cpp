/*
 * Passes the document's initialisation on to its part, going from the document to its spec
 * container, then to the part and its KVOIZukInit; a missing link ends the walk quietly.
 */
#include "KVOPartZukInit.h"

#include "KVOIContainerOfDocument.h"
#include "KVOIPrtContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOPartZukInit, DataExtension, KVOIZukInit, "KVOPart", "KVOShape")
KVO_BOA(KVOIZukInit, KVOPartZukInit)

HRESULT KVOPartZukInit::Init() {
  KVOIContainerOfDocument_var containers(ExtendedObject());
  KVOBaseUnknown_var container;
  if (!containers || containers->GetSpecContainer(container) != S_OK) return 0;
  KVOIPrtContainer_var parts(container);
  KVOISpecObject_var part = parts ? parts->GetPart() : KVOISpecObject_var();
  if (KVOIZukInit_var init = part.get()) init->Init();
  return 0;
}
