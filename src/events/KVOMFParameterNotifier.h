#pragma once
// The notifier of the part's parameters.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMFParameterNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMFParameterNotifier() = default;
  ~KVOMFParameterNotifier() override = default;
};
