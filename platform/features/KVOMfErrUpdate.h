#pragma once
// The feature modeler's update error: the feature whose update failed or was interrupted. It holds the
// feature weakly, since the feature keeps its last error.
#include "KVOBaseUnknown_WR.h"
#include "KVOError.h"
#include "KVOISpecObject.h"

class KVOMfErrUpdate : public KVOError {
  KVO_DECLARE_CLASS
 public:
  KVOMfErrUpdate(KVOISpecObject* feature, const KVOUnicodeString& text, bool interrupted);

  // The feature, or a null handle once it is gone.
  KVOISpecObject_var GetDiagnosticFeature() const { return KVOISpecObject_var(_feature.Raw()); }
  bool IsInterrupted() const { return _interrupted; }

 protected:
  ~KVOMfErrUpdate() override = default;

 private:
  KVOBaseUnknown_WR _feature;
  bool _interrupted;
};
