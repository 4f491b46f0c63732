#pragma once
// A pick context holding its candidate element (a reference), as a viewer makes one for a decode.
#include "KVOIPickContext.h"

class KVOPickContext : public KVOIPickContext {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOPickContext, KVOBaseUnknown, KVOIPickContext)
 public:
  explicit KVOPickContext(KVOBaseUnknown* candidate) : _candidate(candidate) {}
  // E_FAIL, candidate null, when there is none.
  HRESULT GetCandidate(KVOBaseUnknown_var& candidate) override {
    candidate = _candidate;
    return candidate ? S_OK : E_FAIL;
  }

 private:
  KVOBaseUnknown_var _candidate;
};
