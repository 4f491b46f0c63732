#pragma once
// The notifier of the part's parameters: a change of a dimension's parameter is the part's to show.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMFParameterNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMFParameterNotifier() = default;
  ~KVOMFParameterNotifier() override = default;

  // Whatever the kind: a refresh of the parameter through its part's model events, in every events mode;
  // without a part through its own, except in mode 4. E_FAIL for a parameter of no dimension, or when
  // the model events are missing.
  HRESULT IAmModified(const KVOQXModify& kind);
};
