/*
 * Picks the mask of a link from its state: 0 gives none, 1 not synchronized, and every other value
 * counts as broken.
 */
#include "KVOExternalLinkObject.h"

HRESULT KVOExternalLinkObject::GetAssociatedMask(KVOUnicodeString& mask) const {
  mask = KVOUnicodeString();
  if (!_link) return E_FAIL;
  switch (_link->GetState()) {
    case 0:
      break;
    case 1:
      mask = KVOUnicodeString("I_MaskNotSynchronized");
      break;
    default:
      mask = KVOUnicodeString("I_MaskBrokenLink");
      break;
  }
  return S_OK;
}
