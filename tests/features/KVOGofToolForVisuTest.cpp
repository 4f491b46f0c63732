// Which features a body shows: visualisation children, linear bodies and the current feature, hidden
// inputs and absorption. The step-by-step services must agree with a build from scratch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KVOGofAbsorptionServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOTestAliases.h"

namespace {
// Tests what a body displays for a given current feature, in an ordered geometrical set and in a
// solid body. Most checks turn the lists the services fill into a string of names, so order counts
// as well as content. OrderedSet supplies a line that a split modifies, and that pair drives the
// hiding and absorption cases. One test replays the step-by-step services between every two
// positions and compares the outcome with a full build, so the two ways of computing a display
// must change together.
const KVOUnicodeString kView("MfDefault3DView");

KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
KVOBaseUnknown_var V(KVOSpecFeature* f) {
  return KVOBaseUnknown_var(U(f));
}

std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list);
}

// An ordered geometrical set: two points, a line on them, a split of the line (which modifies it),
// a nested unordered set with a point, and a plane. Nothing is current in the set at first.
struct OrderedSet {
  // Declaration order matters here: the builder comes first, the line after its two points, and
  // the split after the line. It is also the order of the children in the set.
  KVOPartBuilder b;
  KVOSpecFeature* ogs = b.Set("OGS", true);
  KVOSpecFeature* p1 = b.Point(ogs, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(ogs, "P2", 10, 0, 0);
  KVOSpecFeature* line = b.Line(ogs, "L", p1, p2);
  KVOSpecFeature* split = Split();
  KVOSpecFeature* nested = b.Set("Nested", false, ogs);
  KVOSpecFeature* p3 = b.Point(nested, "P3", 0, 5, 0);
  KVOSpecFeature* plane = b.Plane(ogs, "Pl", 3.0);

  // Runs while the members are still being initialised, so it may use b, ogs and line, which are
  // declared above split, but nothing declared below it. Making the line the main input is what
  // lets the split hide and absorb it.
  KVOSpecFeature* Split() {
    KVOSpecFeature* s = b.Add(ogs, "GSMLine", "S");
    KVOMfModel::SetMainInput(s, line);
    return s;
  }
  // Returns the names shown when the given feature is current. The service allocates the list
  // because the pointer passed in is null, and the list is deleted here once its names are copied
  // out. A failure gives "failed", which keeps it apart from an empty display, "".
  std::string Visible(KVOSpecFeature* current, int mode = 2) {
    KVOListValKVOBaseUnknown_var* visible = nullptr;
    HRESULT hr = KVOGofToolForVisu::GetVisibleChildrenInLinearBody(U(ogs), &visible, kView, mode, nullptr,
                                                                   nullptr, nullptr, nullptr, U(current), 0);
    std::string out = SUCCEEDED(hr) && visible ? Names(*visible) : "failed";
    delete visible;
    return out;
  }
};
}  // namespace

TEST(KVOGofToolForVisu, LinearBodyShowsUpToTheCurrentFeatureWithoutHiddenInputs) {
  OrderedSet s;
  struct Case {
    KVOSpecFeature* current;
    int mode;
    const char* visible;
  };
  KVOPartBuilder& b = s.b;
  // With P1 current and FutureGeometry added, the features after P1 are shown too, yet L stays
  // hidden because the split still modifies it. The main body as current gives an empty list, not
  // a failure.
  const Case cases[] = {
      {s.p1, 2, "P1"},
      {s.line, 2, "P1 P2 L"},
      {s.split, 2, "P1 P2 S"},      // the split hides the line it modifies
      {s.p3, 2, "P1 P2 S Nested"},  // inside the nested set: the set stands for it
      {s.plane, 2, "P1 P2 S Nested Pl"},
      {s.ogs, 2, "P1 P2 S Nested Pl"},  // the set itself current: all of it
      {b.MainBody(), 2, ""},            // the set is not reached yet
      {s.p1, 2 | KVOGofToolForVisu::FutureGeometry, "P1 P2 S Nested Pl"},
      {b.MainBody(), 2 | KVOGofToolForVisu::OnlyCurrentBody, ""},
      {s.line, 2 | KVOGofToolForVisu::OnlyCurrentBody, "P1 P2 L"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.visible, s.Visible(c.current, c.mode)) << c.current->GetAlias().str();

  // A deactivated split is not shown and hides nothing.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(s.split, false));
  // The line is back in its own place, between P2 and the nested set.
  EXPECT_EQ("P1 P2 L Nested Pl", s.Visible(s.plane));
}

TEST(KVOGofToolForVisu, NullCurrentTakesThePartsCurrentFeatureAndListsAreRefilled) {
  OrderedSet s;
  s.b.SetCurrent(s.line);
  // A list that exists already is emptied and filled again, while the null pointer for all
  // receives a new list. The caller deletes both.
  auto* visible = new KVOListValKVOBaseUnknown_var;
  visible->Append(V(s.plane));  // stale content goes
  KVOListValKVOBaseUnknown_var* all = nullptr;
  ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisibleChildrenInLinearBody(U(s.ogs), &visible, kView, 2, nullptr,
                                                                    &all, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ("P1 P2 L", Names(*visible));
  ASSERT_NE(nullptr, all);
  // The full list takes no account of the current feature or of hiding: it goes on past L and
  // keeps L beside the split that modifies it.
  EXPECT_EQ("P1 P2 L S Nested Pl", Names(*all));
  delete visible;
  delete all;

  // A point is not a body with children to show, and here there is no list to fill either.
  EXPECT_EQ(E_INVALIDARG, KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
                              U(s.p1), nullptr, kView, 2, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
}

TEST(KVOGofToolForVisu, SolidBodyKeepsItsLastSolidAsMainSolid) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch1 = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch1);
  KVOSpecFeature* sketch2 = b.Sketch(body, "Sketch.2");
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", sketch2);
  KVOSpecFeature* gs = b.Set("GS", false);
  KVOSpecFeature* point = b.Point(gs, "Point", 0, 0, 0);

  struct Case {
    KVOSpecFeature* current;
    int mode;
    const char *visible, *solids, *sketches;
  };
  // The solid goes to a list of its own, apart from the visible sketches. With Sketch.2 current
  // the pocket is not reached yet, so Pad.1 is still the main solid; with Pocket.1 current the
  // pocket takes its place. The sketches list is filled with ParameterDisplay and otherwise comes
  // back allocated but empty.
  const Case cases[] = {
      {pad, 2, "Sketch.1", "Pad.1", ""},
      {pocket, 2, "Sketch.1 Sketch.2", "Pocket.1", ""},
      {pocket, 2 | KVOGofToolForVisu::ParameterDisplay, "Sketch.1 Sketch.2", "Pocket.1", "Sketch.1 Sketch.2"},
      {sketch2, 2, "Sketch.1 Sketch.2", "Pad.1", ""},
      // The current feature lies in another body: with only-current-solid the main solid is not shown.
      {point, 2, "Sketch.1 Sketch.2", "Pocket.1", ""},
      {point, 2 | KVOGofToolForVisu::OnlyCurrentSolid, "Sketch.1 Sketch.2", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current->GetAlias().str() + " mode " + std::to_string(c.mode));
    KVOListValKVOBaseUnknown_var *visible = nullptr, *solids = nullptr, *sketches = nullptr;
    // The assertion must stop the test on failure, because the lists are dereferenced right below.
    ASSERT_EQ(S_OK,
              KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
                  U(body), &visible, kView, c.mode, &solids, nullptr, nullptr, &sketches, U(c.current), 0));
    EXPECT_EQ(c.visible, Names(*visible));
    EXPECT_EQ(c.solids, Names(*solids));
    EXPECT_EQ(c.sketches, Names(*sketches));
    delete visible;
    delete solids;
    delete sketches;
  }
}

TEST(KVOGofToolForVisu, CheckCurrentReducesTheCurrentFeatureToItsPlaceInTheBody) {
  OrderedSet s;
  struct Case {
    KVOSpecFeature* current;
    HRESULT hr;
    const char* standing;
  };
  // Made after the ordered set, so with it current the whole set has been passed and its last
  // child, Pl, stands for it. The main body lies before the set, so there is no place to give.
  KVOSpecFeature* later = s.b.Set("Later", false);
  const Case cases[] = {
      {s.line, S_OK, "L"}, {s.p3, S_OK, "Nested"},       {s.ogs, S_OK, "Pl"},
      {later, S_OK, "Pl"}, {s.b.MainBody(), E_FAIL, ""},
  };
  for (const Case& c : cases) {
    // The handle is both input and output: it goes in as the current feature and comes back as the
    // child that stands for it. P3, for example, comes back as Nested.
    KVOBaseUnknown_var current = V(c.current);
    EXPECT_EQ(c.hr, KVOGofToolForVisu::CheckCurrentInLinearBody(U(s.ogs), nullptr, kView, current))
        << c.current->GetAlias().str();
    KVOListValKVOBaseUnknown_var got;
    // A failed call must leave the handle null, which shows here as an empty list and so as "".
    if (current) got.Append(current);
    EXPECT_EQ(c.standing, Names(got)) << c.current->GetAlias().str();
  }
  KVOBaseUnknown_var none;
  EXPECT_EQ(E_FAIL, KVOGofToolForVisu::CheckCurrentInLinearBody(U(s.ogs), nullptr, kView, none));
}

// The oracle: starting from the display for one current feature and changing it step by step with the
// incremental services gives the display built anew for the other, for every pair of positions.
TEST(KVOGofToolForVisu, IncrementalChangesOfCurrentAgreeWithABuildFromScratch) {
  OrderedSet s;
  KVOListValKVOBaseUnknown_var all;
  ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisuChildren(U(s.ogs), all, kView, 0));
  // Builds the display for the child at a position counted from 1. The list is copied before the
  // service's own list is deleted.
  auto build = [&](int position) {
    KVOListValKVOBaseUnknown_var* visible = nullptr;
    KVOGofToolForVisu::GetVisibleChildrenInLinearBody(U(s.ogs), &visible, kView, 2, nullptr, nullptr, nullptr,
                                                      nullptr, all[position].get(), 0);
    KVOListValKVOBaseUnknown_var out = *visible;
    delete visible;
    return out;
  };
  // The steps below append at the end, so a line shown again would come after features that follow
  // it in the set. Sorting by the full list makes the two results comparable as strings.
  auto sorted = [&](const KVOListValKVOBaseUnknown_var& list) {
    // Visible lists are compared in the order of the children.
    KVOListValKVOBaseUnknown_var out;
    for (int i = 1; i <= all.Size(); ++i)
      if (list.Locate(all[i])) out.Append(all[i]);
    return out;
  };
  for (int from = 1; from <= all.Size(); ++from) {
    for (int to = 1; to <= all.Size(); ++to) {
      KVOListValKVOBaseUnknown_var visible = build(from);
      KVOBaseUnknown_var current = all[to];
      ASSERT_EQ(S_OK, KVOGofToolForVisu::CheckCurrentInLinearBody(U(s.ogs), &all, kView, current));
      int target = all.Locate(current);
      if (target > from) {
        // Going forward, each feature is added before the inputs it hides are taken out, so a
        // feature added on the way can be hidden by a later one. From 1 to 4: P2, L and S are
        // added, then S removes L, which leaves P1 P2 S.
        for (int k = from + 1; k <= target; ++k) {
          if (!visible.Locate(all[k])) visible.Append(all[k]);
          KVOListValKVOBaseUnknown_var hidden;
          KVOGofToolForVisu::FindInputsToRemoveFromVisualization(all[k].get(), hidden, 0);
          for (int h = 1; h <= hidden.Size(); ++h)
            if (int at = visible.Locate(hidden[h])) visible.RemovePosition(at);
        }
      } else if (target < from) {
        // Going back, an input hidden by a removed feature may return, unless a feature that stays
        // still hides it. Those inputs are collected for the target position first.
        KVOListValKVOBaseUnknown_var absorbed;
        KVOGofToolForVisu::GetVisuAbsorption(all, target, absorbed);
        for (int k = target + 1; k <= from; ++k) {
          if (int at = visible.Locate(all[k])) visible.RemovePosition(at);
          KVOListValKVOBaseUnknown_var hidden;
          KVOGofToolForVisu::FindInputsToRemoveFromVisualization(all[k].get(), hidden, 0);
          for (int h = 1; h <= hidden.Size(); ++h) {
            int at = all.Locate(hidden[h]);
            // Going from S at 4 back to L at 3, L is at 3, not past the target, so it returns.
            // Going back to P2 at 2, L lies past the target and stays out. The last test prevents
            // showing an input twice.
            if (at && at <= target && !absorbed.Locate(hidden[h]) && !visible.Locate(hidden[h]))
              visible.Append(hidden[h]);
          }
        }
      }
      EXPECT_EQ(Names(build(to)), Names(sorted(visible))) << "from " << from << " to " << to;
    }
  }
}

TEST(KVOGofToolForVisu, VisuChildrenAndRootLinearBodyChildren) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* sketch2 = b.Sketch(body2, "Sketch.2");
  b.Pad(body2, "Pad.2", sketch2);
  KVOSpecFeature* add = b.Boolean(body, "Add", "Add.1", body2);
  KVOSpecFeature* hidden = b.Sketch(body, "Hidden");
  hidden->SetProperty("NoDisplay");

  KVOListValKVOBaseUnknown_var list;
  list.Append(V(hidden));  // replaced, not appended to
  // The boolean operation brings the body it operates in before itself.
  ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisuChildren(U(body), list, kView, 0));
  EXPECT_EQ("Sketch.1 Pad.1 Body.2 Add.1 Hidden", Names(list));
  ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisuChildren(U(body), list, kView, 1));
  EXPECT_EQ("Sketch.1 Pad.1 Body.2 Add.1", Names(list));
  ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisuChildren(U(add), list, kView, 0));
  EXPECT_EQ("Body.2", Names(list));

  struct Case {
    int intoNested, withNested;
    const char* children;
  };
  // Here the operation comes before the body it operates in, the reverse of GetVisuChildren. The
  // first flag lists what is inside Body.2 and the second lists Body.2 itself, but the second has
  // no effect without the first. The NoDisplay sketch is listed in all three cases.
  const Case cases[] = {
      {1, 1, "Sketch.1 Pad.1 Add.1 Body.2 Sketch.2 Pad.2 Hidden"},
      {1, 0, "Sketch.1 Pad.1 Add.1 Sketch.2 Pad.2 Hidden"},
      {0, 1, "Sketch.1 Pad.1 Add.1 Hidden"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(S_OK, KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(U(body), list, kView, c.intoNested,
                                                                        c.withNested));
    EXPECT_EQ(c.children, Names(list)) << c.intoNested << c.withNested;
  }
  // A sketch is no linear body. The list still holds the names of the last case, so the failure
  // must also empty it.
  EXPECT_EQ(E_FAIL, KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(U(sketch), list, kView, 1, 1));
  EXPECT_EQ(0, list.Size());
  EXPECT_EQ(E_INVALIDARG, KVOGofToolForVisu::GetVisuChildren(nullptr, list, kView, 0));
}

TEST(KVOGofAbsorptionServices, AFeatureAbsorbsTheInputItModifies) {
  OrderedSet s;
  KVOBaseUnknown_var absorbing;
  EXPECT_EQ(S_OK, KVOGofAbsorptionServices::GetAbsorbing(U(s.line), absorbing));
  EXPECT_EQ(V(s.split), absorbing);
  EXPECT_EQ(S_OK, KVOGofAbsorptionServices::IsAbsorbing(U(s.split)));

  struct Case {
    KVOSpecFeature* f;
    HRESULT absorbed, absorbs;
  };
  const Case cases[] = {{s.p1, S_FALSE, S_FALSE}, {s.split, S_FALSE, S_OK}, {s.line, S_OK, S_FALSE}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.absorbed, KVOGofAbsorptionServices::GetAbsorbing(U(c.f), absorbing)) << c.f->GetAlias().str();
    EXPECT_EQ(c.absorbs, KVOGofAbsorptionServices::IsAbsorbing(U(c.f))) << c.f->GetAlias().str();
  }
  // The last case left the split in this handle, so a feature that nothing absorbs must clear it
  // rather than leave it as it was.
  EXPECT_EQ(S_FALSE, KVOGofAbsorptionServices::GetAbsorbing(U(s.p1), absorbing));
  EXPECT_TRUE(absorbing.IsNull());

  // Deactivated, the split absorbs nothing.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(s.split, false));
  EXPECT_EQ(S_FALSE, KVOGofAbsorptionServices::GetAbsorbing(U(s.line), absorbing));
  EXPECT_EQ(S_FALSE, KVOGofAbsorptionServices::IsAbsorbing(U(s.split)));
  EXPECT_EQ(E_INVALIDARG, KVOGofAbsorptionServices::IsAbsorbing(nullptr));
}
