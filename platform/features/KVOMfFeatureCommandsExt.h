#pragma once
// What commands on features test a feature for: a feature extension (KVOIOsmExtension), what can be
// isolated (KVOIIsolate), an import whose link can be broken (KVOIBreak) and a feature to upgrade
// (KVOIUpgrade). Each interface answers only for the features it says.
#include "KVOIBreak.h"
#include "KVOIIsolate.h"
#include "KVOIOsmExtension.h"
#include "KVOIUpgrade.h"
#include "KVOMfExtension.h"

class KVOMfFeatureCommandsExt : public KVOIOsmExtension,
                                public KVOIIsolate,
                                public KVOIBreak,
                                public KVOIUpgrade,
                                public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetBreakStatus(int& status) override;
  HRESULT Upgrade(const KVOUpgradeContext* context) override;
};
