/*
 * Counts the steps of one walk and, past the free ones, refuses an object whose identity is
 * already indexed.
 */
#include "KVOWoxCheckRecursion.h"

namespace {
const int kFreeSteps = 99;
}

HRESULT KVOWoxCheckRecursion::AreDataValid(const KVOBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  if (++_count <= kFreeSteps) return S_OK;
  if (!_index.Insert(KVOIdentityOf(object.get()))) return E_FAIL;
  _visited.Append(object);
  return S_OK;
}
