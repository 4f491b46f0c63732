#pragma once
// A scan of a part's history: the features of its bodies and sets (nested ones included, not the
// bodies and sets themselves), in model order, and the one the scan stands at. Positions are 1-based;
// 0 stands before the first feature, and there Current is null.
#include "KVOISpecObject.h"
#include "KVOListValKVOISpecObject_var.h"

class KVOMfModelScannerStrategy {
 public:
  // The list is taken when the scan is made; an object that is no part gives an empty scan.
  explicit KVOMfModelScannerStrategy(KVOBaseUnknown* part);

  const KVOListValKVOISpecObject_var& GetFeatureList() const { return _features; }
  KVOISpecObject_var Current() const;
  int GetPosition() const { return _position; }
  // E_INVALIDARG outside 0 to the number of features, the position then unchanged.
  HRESULT SetPosition(int position);
  // E_FAIL at the last feature (Next) or before the first (Previous).
  HRESULT Next();
  HRESULT Previous();

 private:
  KVOListValKVOISpecObject_var _features;
  int _position = 0;
};
