#pragma once
// The pairs of a comparison window: each object of side 0 with the one that stands for it on side 1.
#include <utility>
#include <vector>

#include "KVOIUdfComparison.h"

class KVOUdfComparison : public KVOIUdfComparison {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOUdfComparison, KVOBaseUnknown, KVOIUdfComparison)
 public:
  KVOUdfComparison() = default;
  ~KVOUdfComparison() override;

  // Objects are compared by what they stand for (GetImpl); E_INVALIDARG when either is null.
  HRESULT AddCounterpart(KVOBaseUnknown* object, KVOBaseUnknown* counterpart);
  // Side is the side the object is shown on (0 or 1); the answer is its pair on the other one.
  HRESULT GetCounterpart(KVOBaseUnknown* object, int side, KVOBaseUnknown_var& counterpart) override;

 private:
  std::vector<std::pair<KVOBaseUnknown_var, KVOBaseUnknown_var>> _pairs;
};
