#pragma once
// A fault of the software itself rather than of the user's data or request.
#include "KVOError.h"

class KVOInternalError : public KVOError {
  KVO_DECLARE_CLASS
 public:
  KVOInternalError() = default;
  explicit KVOInternalError(const KVOUnicodeString& text) : KVOError(text) {}

 protected:
  ~KVOInternalError() override = default;
};
