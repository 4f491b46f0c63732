#pragma once
// What commands on features test a feature for: a feature extension (KVOIOsmExtension: one of type
// "FeatureExtension", or any feature an application's extension added, marked "OsmExtension"), what can be
// isolated (KVOIIsolate), an import whose link can be broken (KVOIBreak) and that can then no longer be
// positioned (KVOIDruPositioningSet), a feature to upgrade (KVOIUpgrade), what a parent-children graph
// shows (KVOIParentChildrenList), the split and mirror of a body (KVOISuSplit, KVOIPrtMirror). Each
// interface answers only for the features it says.
#include "KVOIBreak.h"
#include "KVOIDruPositioningSet.h"
#include "KVOIIsolate.h"
#include "KVOIOsmExtension.h"
#include "KVOIParentChildrenList.h"
#include "KVOIPrtMirror.h"
#include "KVOISuSplit.h"
#include "KVOIUpgrade.h"
#include "KVOMfExtension.h"

class KVOMfFeatureCommandsExt : public KVOIOsmExtension,
                                public KVOIIsolate,
                                public KVOIBreak,
                                public KVOIUpgrade,
                                public KVOIDruPositioningSet,
                                public KVOIParentChildrenList,
                                public KVOISuSplit,
                                public KVOIPrtMirror,
                                public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetBreakStatus(int& status) override;
  HRESULT Upgrade(const KVOUpgradeContext* context) override;
  int IsPositionable() override;
};
