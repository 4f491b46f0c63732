#pragma once
// Raised while the paths of a selection set are resolved again, when the feature modeler cannot tell
// what absorbs a feature or what a feature was built on: the path can then be given no meaning.
#include "KVOError.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOZukSelectionSetsError : public KVOError {
  KVO_DECLARE_CLASS
 public:
  static constexpr const char* Catalog = "KVOZukSelectionSetsError";
  static constexpr const char* Key = "SelSetsERR_1001";

  KVOZukSelectionSetsError() : KVOError(Key, Catalog) {}
  // A new error of the same message, for a catcher that passes it on.
  virtual KVOZukSelectionSetsError* Copy() const { return new KVOZukSelectionSetsError(); }

 protected:
  ~KVOZukSelectionSetsError() override = default;
};
