/*
 * Lets the feature's own copy/paste interface decide on a drop; a feature without that interface
 * refuses every path, and performing the drop fails here.
 */
#include "KVOEDruDragAndDropAdaptor.h"

#include "KVOIMechanicalCCP.h"

HRESULT KVOEDruDragAndDropAdaptor::IsElementValidForDrop(KVOPathElement* path, KVOError*& error) {
  error = nullptr;
  KVOIMechanicalCCP_var ccp(static_cast<KVOBaseUnknown*>(this));
  return ccp && ccp->CanBeDroppedOn(path) ? S_OK : E_FAIL;
}

HRESULT KVOEDruDragAndDropAdaptor::DoDragAndDrop(KVOPathElement*, KVOError*& error) {
  error = nullptr;
  return E_FAIL;
}
