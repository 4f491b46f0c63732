/*
 * Wakes the display of an object with a pending change of its show attribute, and refuses a null
 * object.
 */
#include "KVOWoxLogShowStatusModification.h"

#include "KVOZOLTVisuInternalServices.h"

HRESULT KVOWoxLogShowStatusModification(const KVOBaseUnknown* object) {
  if (!object) return E_FAIL;
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(const_cast<KVOBaseUnknown*>(object),
                                                           MWoxModifyShowPending);
  return S_OK;
}
