#pragma once
// A cycle of inputs met by an update: the features of the cycle, each depending on the next and the last
// on the first. It holds them weakly, as an update error does; a feature gone answers null.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOError.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOSpecCycleError : public KVOError {
  KVO_DECLARE_CLASS
 public:
  KVOSpecCycleError(const KVOUnicodeString& text, const std::vector<KVOBaseUnknown*>& cycle);

  // Possibly empty.
  KVOListValKVOBaseUnknown_var GetCycle() const;

 protected:
  ~KVOSpecCycleError() override = default;

 private:
  std::vector<KVOBaseUnknown_WR> _cycle;
};
