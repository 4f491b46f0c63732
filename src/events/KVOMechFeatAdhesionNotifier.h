#pragma once
// The notifier of mechanical features that no more specific notifier answers for.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMechFeatAdhesionNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMechFeatAdhesionNotifier() = default;
  ~KVOMechFeatAdhesionNotifier() override = default;
};
