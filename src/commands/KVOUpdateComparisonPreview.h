#pragma once
// The preview of a feature in error in a comparison window: the feature previewed with what hides it
// shown and its parameters displayed, with one side's selection sets, and the same on its counterpart
// with the other side's; the reset undoes both.
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVOCSO;
class KVOHSO;
class KVOISO;

class KVO_EXPORT KVOUpdateComparisonPreview {
 public:
  struct Sets {
    KVOCSO* cso = nullptr;
    KVOHSO* hso = nullptr;
    KVOISO* iso = nullptr;
  };
  // The comparison of the current layout's current window; null when that window compares nothing.
  static KVOBaseUnknown_var CurrentComparison();
  // One side of the current comparison window; empty sets when there is none.
  static Sets CurrentWindowSets(int side);

  // Nothing without a feature or a comparison.
  static void Show(KVOBaseUnknown* feature, const Sets& sets, KVOBaseUnknown* comparison,
                   const Sets& counterpartSets);
  static void Reset(KVOBaseUnknown* feature, const Sets& sets, KVOBaseUnknown* comparison,
                    const Sets& counterpartSets);
};
