// Links of 3D geometry: which follow the order of the part's history, and what a split cuts with.
#include <gtest/gtest.h>

#include <string>

#include "KVOIDruOrderedLink.h"
#include "KVOIHYXSplit.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOMfGeometryLinks, ALinkFollowsTheHistoryInAnOrderedBodyOrSetOnly) {
  KVOPartBuilder b;
  KVOSpecFeature* ordered = b.Set("Ordered", true);
  KVOSpecFeature* free = b.Set("Free", false);
  // An unordered set inside an ordered one, to show that order is not inherited from further up.
  KVOSpecFeature* nested = b.Set("Nested", false, ordered);
  KVOSpecFeature* p1 = b.Point(ordered, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(ordered, "Point.2", 1, 0, 0);
  struct Case {
    KVOSpecFeature* holder;
    const char* attribute;
    int expected;
  };
  const Case cases[] = {
      {ordered, "Inputs", 1},  {ordered, "Support", 1}, {b.MainBody(), "Inputs", 1}, {free, "Inputs", 0},
      {free, "Support", 0},    {nested, "Inputs", 0},  // the set it stands in decides, not the ordered set
                                                       // above
      {ordered, "Length", 0},                          // a value, no link
      {ordered, "Missing", 0}, {ordered, nullptr, 0},
  };
  // Each case builds a line of its own in the holder it tests and gives it the same attributes, so
  // the answers differ only by the holder and by the attribute asked for. "Missing" is never set
  // on any of them.
  for (const Case& c : cases) {
    KVOSpecFeature* line = b.Line(c.holder, "Line", p1, p2);
    line->SetFeatureAttr("Support", p1);
    line->SetDoubleAttr("Length", 2.0);
    KVOIDruOrderedLink_var link(U(line));
    // Lines answer this interface in unordered sets too; whether a link is ordered is then told by
    // IsOrderedLink.
    ASSERT_TRUE(!!link);
    EXPECT_EQ(c.expected, link->IsOrderedLink(c.attribute))
        << c.holder->GetAlias().str() << " " << (c.attribute ? c.attribute : "(null)");
  }
  EXPECT_FALSE(KVOIDruOrderedLink_var(U(ordered)));
}

TEST(KVOMfGeometryLinks, ASplitGivesWhatItCutsWith) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometry", false);
  KVOSpecFeature* surface = b.Plane(set, "Plane.1", 0.0);
  KVOSpecFeature* cutter = b.Plane(set, "Plane.2", 1.0);
  KVOSpecFeature* split = b.Add(set, "HYXSplit", "Split.1");
  KVOIHYXSplit_var asSplit(U(split));
  ASSERT_TRUE(!!asSplit);
  // A split with nothing to cut with yet gives a null handle and no error.
  EXPECT_FALSE(asSplit->GetCuttingElement());
  // The surface being cut is set as well and is a different plane, so giving the wrong one of the
  // two would be noticed.
  split->SetFeatureAttr("MainInput", surface);
  split->SetFeatureAttr("CuttingElement", cutter);
  EXPECT_EQ(U(cutter), asSplit->GetCuttingElement().get());
  EXPECT_FALSE(KVOIHYXSplit_var(U(surface)));
}
