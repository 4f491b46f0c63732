#pragma once
// The delete rule of bodies and geometrical sets ("MechanicalTool", "HybridBody"): the main body of a
// part may not be deleted ("KVOPrtCCPCmd" "ErrorDeleteMainTool"); every other body or set may, whatever
// the list holds. Their copy follows the features' rule.
#include "KVOMechFeatCCPable.h"

class KVOMechFeatNoCCPable : public KVOMechFeatCCPable {
  KVO_DECLARE_CLASS
 public:
  KVOMechFeatNoCCPable() = default;
  ~KVOMechFeatNoCCPable() override = default;

  HRESULT CanBeDeleted(const KVOListValKVOBaseUnknown_var& objects, int& answer,
                       KVOUnicodeString& msg) override;
};
