#pragma once
// The notifier of the part's constraints.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOCstNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOCstNotifier() = default;
  ~KVOCstNotifier() override = default;
};
