/*
 * Steps a 1-based index through the list, leaving it unmoved at the end.
 */
#include "KVOPrdInstanceIterator.h"

HRESULT KVOPrdInstanceIterator::Next(KVOBaseUnknown_var& instance) {
  if (_next > _instances.Size()) {
    instance = NULL_var;
    return E_FAIL;
  }
  instance = _instances[_next++];
  return S_OK;
}
