#pragma once
// The restore step of a constraint: it listens to its elements again.
#include "KVOInterface.h"

class KVO_EXPORT KVOMechCstRestore : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMechCstRestore() = default;
  ~KVOMechCstRestore() override = default;

  // KVOIZOLTRestore: 0, whatever the constraint answers.
  HRESULT Restore();
};
