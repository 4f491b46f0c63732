#pragma once
// The notifier of B-Rep features.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMfBRepNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMfBRepNotifier() = default;
  ~KVOMfBRepNotifier() override = default;
};
