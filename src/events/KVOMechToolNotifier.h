#pragma once
// The notifier of bodies, geometrical sets and the part.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMechToolNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMechToolNotifier() = default;
  ~KVOMechToolNotifier() override = default;
};
