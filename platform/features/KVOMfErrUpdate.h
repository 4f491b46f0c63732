#pragma once
// The feature modeler's update error: the feature whose update failed, the features whose own errors
// cause it (the sick features) and the diagnosis. It holds the features weakly, since a feature keeps its
// last error; a feature gone answers null.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOError.h"
#include "KVOISpecObject.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOMfErrUpdate : public KVOError {
  KVO_DECLARE_CLASS
 public:
  KVOMfErrUpdate(KVOISpecObject* feature, const KVOUnicodeString& text, const KVOUnicodeString& diagnostic,
                 const std::vector<KVOBaseUnknown*>& sick = {});

  // May be null.
  KVOISpecObject_var GetAssociatedFeature() const { return KVOISpecObject_var(_feature.Raw()); }
  KVOListValKVOBaseUnknown_var GetSickFeatures() const;
  // May hold "\n".
  KVOUnicodeString GetDiagnostic() const { return _diagnostic; }

 protected:
  ~KVOMfErrUpdate() override = default;

 private:
  KVOBaseUnknown_WR _feature;
  std::vector<KVOBaseUnknown_WR> _sick;
  KVOUnicodeString _diagnostic;
};
