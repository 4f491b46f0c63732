// What commands on features test a feature for: feature extensions, isolation, broken imports and their
// positioning, upgrades, parent-children graphs, splits and mirrors of bodies.
#include <gtest/gtest.h>

#include "KVOIBreak.h"
#include "KVOIDruPositioningSet.h"
#include "KVOIIsolate.h"
#include "KVOIOsmExtension.h"
#include "KVOIParentChildrenList.h"
#include "KVOIPrtMirror.h"
#include "KVOISpecVersion.h"
#include "KVOISuSplit.h"
#include "KVOIUpgrade.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  // The cast goes through the KVOISpecObject base, so each handle in these tests is asked from the
  // same pointer of a feature.
  return static_cast<KVOISpecObject*>(f);
}

// Knows the levels of nothing, as a document saved before levels were kept.
class UnknownLevels : public KVOUpgradeContext {
 public:
  // All three queries fail and leave their out parameters unwritten, so an upgrade given this
  // context has no level to lean on.
  HRESULT LastSave(int*, int*) const override { return E_FAIL; }
  HRESULT NextSave(int*, int*) const override { return E_FAIL; }
  HRESULT UpgradeControl(unsigned long*) const override { return E_FAIL; }
};
}  // namespace

TEST(KVOMfFeatureCommands, EachInterfaceAnswersForTheFeaturesItSays) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometry", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* import = b.Add(set, "MechanicalImport", "Import.1");
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* views = b.ExternalViews({"Front"});
  KVOSpecFeature* split = b.Add(b.MainBody(), "Split", "Split.1");
  KVOSpecFeature* mirror = b.Add(b.MainBody(), "Mirror", "Mirror.1");
  KVOSpecFeature* constraint = b.Constraint(sketch, "Length.1", sketch);
  // The rows below fill these fields by position. A flag added here must be added to each row too,
  // as a value left off the end of a row silently becomes false.
  struct Case {
    KVOSpecFeature* feature;
    bool extension, isolate, breakable, graph, suSplit, prtMirror;
  };
  const Case cases[] = {
      {point, false, true, false, true, false, false},
      {import, false, false, true, true, false, false},
      {pad, false, false, false, true, false, false},
      {b.MainBody(), false, true, false, true, false, false},
      {sketch, false, false, false, true, false, false},
      {set, false, false, false, true, false, false},
      {views, true, false, false, false, false, false},
      {split, false, false, false, true, true, false},
      {mirror, false, false, false, true, false, true},
      {constraint, false, false, false, true, false, false},
      {b.Part(), false, false, false, false, false, false},
  };
  // A handle is empty when the feature does not answer the interface, and the double negation
  // turns it into the bool that the flag is compared with.
  for (const Case& c : cases) {
    const std::string name = c.feature->GetAlias().str();
    EXPECT_EQ(c.extension, !!KVOIOsmExtension_var(U(c.feature))) << name;
    EXPECT_EQ(c.isolate, !!KVOIIsolate_var(U(c.feature))) << name;
    EXPECT_EQ(c.breakable, !!KVOIBreak_var(U(c.feature))) << name;
    // Breaking and positioning share one flag: a feature that answers KVOIBreak must answer
    // KVOIDruPositioningSet as well, and one that lacks the first must lack the second.
    EXPECT_EQ(c.breakable, !!KVOIDruPositioningSet_var(U(c.feature))) << name;
    EXPECT_EQ(c.graph, !!KVOIParentChildrenList_var(U(c.feature))) << name;
    EXPECT_EQ(c.suSplit, !!KVOISuSplit_var(U(c.feature))) << name;
    EXPECT_EQ(c.prtMirror, !!KVOIPrtMirror_var(U(c.feature))) << name;
  }
}

TEST(KVOMfFeatureCommands, AnImportIsBrokenOnceItNamesNoSource) {
  KVOPartBuilder b;
  KVOSpecFeature* import = b.Add(b.Set("Imports", false), "MechanicalImport", "Import.1");
  import->SetStringAttr("SourceName", "Bracket");
  KVOIBreak_var link(U(import));
  ASSERT_TRUE(!!link);
  // Starts at -1, which is neither expected status, so the 0 below proves that the call wrote it.
  int status = -1;
  EXPECT_EQ(S_OK, link->GetBreakStatus(status));
  EXPECT_EQ(0, status);
  KVOIDruPositioningSet_var positioning(U(import));
  ASSERT_TRUE(!!positioning);
  EXPECT_EQ(1, positioning->IsPositionable());
  import->SetStringAttr("SourceName", "");
  // The handles made before the change are asked again, so their answers must follow the feature's
  // present attributes.
  EXPECT_EQ(S_OK, link->GetBreakStatus(status));
  EXPECT_EQ(1, status);
  EXPECT_EQ(0, positioning->IsPositionable());
}

TEST(KVOMfFeatureCommands, OnlyAFeatureOfAnOlderVersionHasAnUpgradeWhichBringsItToTheCurrentOne) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // The interface depends on the state of the feature and not only on its type: the same pad has
  // no upgrade here and has one after the property is set.
  EXPECT_FALSE(KVOIUpgrade_var(U(pad)));
  ASSERT_EQ(S_OK, pad->SetProperty("OldVersion"));
  KVOIUpgrade_var upgrade(U(pad));
  ASSERT_TRUE(!!upgrade);
  // A null context is refused before anything is upgraded; the version check that follows still
  // reads 0.
  EXPECT_EQ(E_INVALIDARG, upgrade->Upgrade(nullptr));
  EXPECT_EQ(0, KVOISpecVersion_var(U(pad))->IsCurrentVersion());
  UnknownLevels context;
  // The upgrade succeeds although the context fails each question about levels, so unknown levels
  // must not stop it.
  EXPECT_EQ(S_OK, upgrade->Upgrade(&context));
  EXPECT_EQ(1, KVOISpecVersion_var(U(pad))->IsCurrentVersion());
  EXPECT_FALSE(pad->IsUpToDate());  // an upgraded feature computes again
  // A new handle is needed to see this, since the one above was obtained while the pad was still
  // old.
  EXPECT_FALSE(KVOIUpgrade_var(U(pad)));
}
