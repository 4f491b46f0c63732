#pragma once
// The notifier of the part's constraints: the body holding a deleted constraint shows it no more.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOCstNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOCstNotifier() = default;
  ~KVOCstNotifier() override = default;

  // The holding body's node redrawn, then the base reaction.
  HRESULT IAmDeleted();
};
