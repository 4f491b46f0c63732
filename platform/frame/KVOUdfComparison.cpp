/*
 * Holds pairs of non-null objects in the order they were added and finds a partner from either
 * side by a linear search.
 */
#include "KVOUdfComparison.h"

KVO_IMPLEMENT_CLASS(KVOUdfComparison, Implementation, KVOBaseUnknown)

KVOUdfComparison::~KVOUdfComparison() = default;

HRESULT KVOUdfComparison::AddCounterpart(KVOBaseUnknown* object, KVOBaseUnknown* counterpart) {
  if (!object || !counterpart) return E_INVALIDARG;
  _pairs.emplace_back(KVOBaseUnknown_var(object), KVOBaseUnknown_var(counterpart));
  return S_OK;
}

HRESULT KVOUdfComparison::GetCounterpart(KVOBaseUnknown* object, int side, KVOBaseUnknown_var& counterpart) {
  // Cleared first, so a failed call leaves a null handle.
  counterpart = NULL_var;
  if (!object || (side != 0 && side != 1)) return E_INVALIDARG;
  for (const auto& [first, second] : _pairs) {
    const KVOBaseUnknown_var& here = side == 0 ? first : second;
    // The first match wins: when an object was paired twice on this side, the later pair is not
    // reached.
    if (here->GetImpl(0) == object->GetImpl(0)) {
      counterpart = side == 0 ? second : first;
      return S_OK;
    }
  }
  return E_FAIL;
}
