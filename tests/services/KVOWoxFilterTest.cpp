// The feature filter: the order of its decisions (a private set first, then exclusion, late types,
// refused and accepted interfaces), its copies and the first accepted element along a path.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "KVOIBasicTool.h"
#include "KVOIHYXTool.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISpecObject.h"
#include "KVOPartBuilder.h"
#include "KVOWoxFilter.h"

namespace {
// Fills a filter from lists and checks its answers for single objects, for a copy of the filter
// and for the elements of a path. Part supplies the objects, Lists says what goes into the filter
// and Make joins the two. Objects are named by Pick functions because the tables are written
// before the Part of a case exists.
KVOBaseUnknown_var Unk(KVOSpecFeature* f) {
  return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f));
}

// b comes first because every other member is created through it, including the private set, whose
// initialiser calls a method of this struct.
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* part = b.Part();
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* publicSet = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* privateSet = PrivateSet();

  KVOSpecFeature* PrivateSet() {
    KVOSpecFeature* s = b.Set("Private Set", false);
    // Apart from the name, this attribute is the only difference from publicSet, so the cases that
    // tell the two sets apart rest on it.
    s->SetIntegerAttr("SetStatus", 2);
    return s;
  }
};

using Pick = std::function<KVOSpecFeature*(Part&)>;

// Cases use designated initialisers, which must follow the order of these members; a list left out
// is empty.
struct Lists {
  std::vector<Pick> excluded = {};
  std::vector<const IID*> refused = {}, accepted = {};
  std::vector<const char*> lateTypes = {};
};

// The picks are resolved against p, so pass the same Part whose objects the filter is asked about;
// another Part would exclude different features.
KVOWoxFilter Make(Part& p, const Lists& lists) {
  KVOWoxFilter filter;
  for (const Pick& pick : lists.excluded) filter.AddExcludedObject(Unk(pick(p)));
  for (const IID* iid : lists.refused) filter.AddRefusedInterface(iid);
  for (const IID* iid : lists.accepted) filter.AddAcceptedInterface(iid);
  for (const char* name : lists.lateTypes) filter.AddLateType(name);
  return filter;
}

const Pick kPad = [](Part& p) { return p.pad; };
const Pick kBody = [](Part& p) { return p.body; };
const Pick kPublicSet = [](Part& p) { return p.publicSet; };
const Pick kPrivateSet = [](Part& p) { return p.privateSet; };
}  // namespace

TEST(KVOWoxFilter, IsAcceptedDecidesInItsOrder) {
  struct Case {
    const char* name;
    Lists lists;
    Pick object;  // null for a null handle
    int accepted;
  };
  const Case cases[] = {
      {"a null object", {}, nullptr, 0},
      {"a private set with no lists", {}, kPrivateSet, 1},
      // As specified: a private set is taken even when the caller excluded it or refuses what it answers.
      {"a private set that is excluded", {.excluded = {kPrivateSet}}, kPrivateSet, 1},
      {"a private set answering a refused interface", {.refused = {&IID_KVOIHYXTool}}, kPrivateSet, 1},
      {"an excluded object", {.excluded = {kPad}}, kPad, 0},
      {"a late type overrides a refused interface",
       {.refused = {&IID_KVOIBasicTool}, .lateTypes = {"PrivateSet", "MechanicalTool"}},
       kBody,
       1},
      {"a public set is no private set",
       {.refused = {&IID_KVOIBasicTool}, .lateTypes = {"PrivateSet"}},
       kPublicSet,
       0},
      {"a refused interface", {.refused = {&IID_KVOIShapeFeatureBody}}, kPad, 0},
      {"no accepted interfaces", {.refused = {&IID_KVOIHYXTool}}, kPad, 1},
      {"one accepted interface answered",
       {.accepted = {&IID_KVOIHYXTool, &IID_KVOIShapeFeatureBody}},
       kPad,
       1},
      {"no accepted interface answered", {.accepted = {&IID_KVOIHYXTool}}, kPad, 0},
      {"refused wins over accepted",
       {.refused = {&IID_KVOIShapeFeatureBody}, .accepted = {&IID_KVOIShapeFeatureBody}},
       kPad,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part p;
    KVOWoxFilter filter = Make(p, c.lists);
    // A null Pick is turned into a null handle here, since calling an empty std::function would
    // throw.
    EXPECT_EQ(c.accepted, filter.IsAccepted(c.object ? Unk(c.object(p)) : NULL_var));
  }
}

TEST(KVOWoxFilter, ACopyAcceptsExactlyWhatTheOriginalAccepts) {
  Part p;
  std::vector<KVOSpecFeature*> objects = {p.part, p.body, p.sketch, p.pad, p.publicSet, p.privateSet};
  std::vector<int> original;
  KVOWoxFilter copy;
  {
    KVOWoxFilter filter = Make(p, {.excluded = {kPad},
                                   .refused = {&IID_KVOIHYXTool},
                                   .accepted = {&IID_KVOIBasicTool},
                                   .lateTypes = {"Sketch"}});
    for (KVOSpecFeature* f : objects) original.push_back(filter.IsAccepted(Unk(f)));
    // Covers copy construction and assignment at once. The original is destroyed at the end of
    // this block, so the copy has to answer from its own lists.
    copy = KVOWoxFilter(filter);
  }
  // Fixed answers keep the comparison below from passing on two filters that are equally wrong.
  // The pad is excluded, the body answers the accepted interface, and the private set is taken
  // first. The public set answers the accepted interface too, yet gets 0 because it also answers
  // the refused one.
  EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0, 1}), original);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(original[i], copy.IsAccepted(Unk(objects[i]))) << i;
}

TEST(KVOWoxFilter, FirstAcceptedFatherWalksFromTheLeafUp) {
  Part p;
  KVOPathElement path;
  // Elements are added from the root down, so the pad, added last, is the leaf where the search
  // starts.
  for (KVOSpecFeature* f : {p.part, p.body, p.pad}) path.AddChildElement(Unk(f));
  KVOWoxFilter all;
  EXPECT_EQ(Unk(p.pad), all.FirstAcceptedFather(&path)) << "the leaf itself";
  KVOWoxFilter tools = Make(p, {.accepted = {&IID_KVOIBasicTool}});
  // The pad does not answer the accepted interface and the body does, so the walk stops one step
  // above the leaf.
  EXPECT_EQ(Unk(p.body), tools.FirstAcceptedFather(&path));
  KVOWoxFilter none = Make(p, {.accepted = {&IID_KVOIHYXTool}});
  EXPECT_EQ(NULL_var, none.FirstAcceptedFather(&path));
  KVOPathElement empty;
  // An empty path and a null one both give a null handle, even with a filter that has no lists.
  EXPECT_EQ(NULL_var, all.FirstAcceptedFather(&empty));
  EXPECT_EQ(NULL_var, all.FirstAcceptedFather(nullptr));
}
