#pragma once
// The model object a rep was built for. Held weakly: the object's visualisation holds the rep.
#include "KVOBaseUnknown_WR.h"

class KVOModelIdentificator {
 public:
  KVOModelIdentificator() = default;
  explicit KVOModelIdentificator(KVOBaseUnknown* object) : _object(object) {}
  // The object while it lives, without a reference; null otherwise.
  KVOBaseUnknown* GetId() const { return _object.Raw(); }
  bool IsNull() const { return _object.IsNull(); }

 private:
  KVOBaseUnknown_WR _object;
};
