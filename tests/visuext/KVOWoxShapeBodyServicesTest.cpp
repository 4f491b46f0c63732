// Shape bodies: the recursion guard, fathers and tops, what an element's vis properties impact, what
// hides an element, and the bracket of a change in a shape body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOEnv.h"
#include "KVOIModelEvents.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOLinearBodyTestModel.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOObject.h"
#include "KVOPathElement.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxShapeBodyServices.h"
#include "LifeCycleObject.h"

namespace {
using Names = std::vector<std::string>;

// Path elements are numbered from 1, so the loop runs up to and including GetSize(). A path
// without elements gives an empty list, written {} in the case tables.
Names PathNames(const KVOPathElement& path) {
  Names out;
  for (int i = 1; i <= path.GetSize(); ++i) out.push_back(AliasOf(path.GetElement(i)));
  return out;
}

// Marks only the given element as not shown. Hiding a set this way leaves the elements inside it
// with their own show attribute, which is why WhatHidesAnElement hides the set and the surface
// separately.
void Hide(KVOSpecFeature* f) {
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(KVONoShow);
  KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(hidden, KVOVPShow, 0, 0, 0);
}
}  // namespace

// The guard lets 99 calls pass without remembering anything, records the object of the hundredth,
// and from then on refuses an object it has recorded. Ordinary deep walks therefore go through,
// while an endless one is stopped when it comes back to a recorded object.
TEST(KVOWoxCheckRecursion, FreeForNinetyNineStepsThenStopsAtTheFirstRepeat) {
  KVOClassHandle<KVOObject> a(new KVOObject("KVOTestStep")), b(new KVOObject("KVOTestStep"));
  struct Case {
    const char* name;
    int before;          // calls with a before the one checked
    KVOBaseUnknown* at;  // the object of the checked call
    HRESULT expected;
  };
  // The checked call is number before + 1. With before = 99 it is the hundredth, which records a
  // and still succeeds. With before = 100, a is already recorded and fails, while b, not yet met,
  // passes. Null fails on the very first call, so that check does not wait for the hundredth.
  const Case cases[] = {
      {"the 99th call, with the same object again", 98, a.get(), S_OK},
      {"the 100th call: the first recorded", 99, a.get(), S_OK},
      {"the 101st call, with the object of the 100th", 100, a.get(), E_FAIL},
      {"the 101st call, with another object", 100, b.get(), S_OK},
      {"a null object", 0, nullptr, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guard counts across calls, so each case needs a new one to start again from zero.
    KVOWoxCheckRecursion guard;
    // A failing preparatory call ends the whole test, since the number of the checked call would
    // no longer mean anything.
    for (int i = 0; i < c.before; ++i) ASSERT_EQ(S_OK, guard.AreDataValid(a.get()));
    EXPECT_EQ(c.expected, guard.AreDataValid(c.at));
  }
}

// The father is the nearest enclosing shape body and the top is the outermost one. The path
// receives the bodies in between, without the element, its top or, by default, the boolean
// operations. For Pad.2, consumed along with Body.2, this gives father Body.2, top PartBody and
// path {Body.2}.
TEST(KVOWoxShapeBodyServices, FathersAndTopsOfEachKindOfElement) {
  KVOVisuTestModel m;
  struct Case {
    const char* name;
    KVOSpecFeature* element;
    const char* father;  // "" for none
    const char* top;
    Names path;
  };
  // Unordered sets and bodies are not shape bodies, so what sits directly in one has neither
  // father nor top. An unordered set can still have both when it lies inside an ordered set, as
  // gs3 does.
  const Case cases[] = {
      {"feature of a body", m.pad1, "PartBody", "PartBody", {}},
      {"a body under the part is its own top", m.partBody, "", "PartBody", {}},
      {"an ordered set under the part is its own top", m.ogs1, "", "OGS.1", {}},
      {"ordered set in an ordered set", m.ogs2, "OGS.1", "OGS.1", {}},
      {"element two ordered sets down", m.ogsPoint, "OGS.2", "OGS.1", {"OGS.2"}},
      {"unordered set in an ordered set", m.gs3, "OGS.2", "OGS.1", {"OGS.2"}},
      {"body consumed by a boolean operation", m.body2, "PartBody", "PartBody", {}},
      {"feature of a consumed body", m.pad2, "Body.2", "PartBody", {"Body.2"}},
      {"element of an unordered set", m.gsPoint, "", "", {}},
      {"an unordered set", m.gs4, "", "", {}},
      {"feature of an unordered body", m.pad5, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.father, AliasOf(KVOWoxShapeBodyServices::GetShapeBodyFather(Unk(c.element))));
    // Belonging means having a father, not having a top: PartBody is its own top and yet belongs
    // to no shape body. The comparison looks at the first character, which is zero when the case
    // expects no father.
    EXPECT_EQ(*c.father != 0, KVOWoxShapeBodyServices::BelongsToShapeBody(Unk(c.element)));
    // A new path for each case keeps the elements of one case out of the next.
    KVOPathElement path;
    EXPECT_EQ(c.top, AliasOf(KVOWoxShapeBodyServices::GetTopShapeBody(Unk(c.element), &path)));
    EXPECT_EQ(c.path, PathNames(path));
  }
  // The path argument may be null when the caller wants only the top.
  EXPECT_FALSE(KVOWoxShapeBodyServices::GetTopShapeBody(nullptr, nullptr));
  EXPECT_FALSE(KVOWoxShapeBodyServices::BelongsToShapeBody(nullptr));
}

// The switch is read once per process: each state is tried in a process started with it.
TEST(KVOWoxShapeBodyServices, TheSwitchPutsBooleanOperationsInThePathBeforeTheBodiesAboveThem) {
  struct Case {
    const char* value;       // null: undefined
    Names consumed, deeper;  // the paths of Body.2 and Body.3 to their top
  };
  // The path runs from the inside outwards. With the switch set, Body.3 gives the operation
  // consuming it (Add.2), the body holding that operation (Body.2), then the operation consuming
  // that body (Add.1). PartBody is the top and stays out.
  const Case cases[] = {{nullptr, {}, {"Body.2"}}, {"1", {"Add.1"}, {"Add.2", "Body.2", "Add.1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? "set" : "undefined");
    KVOExpectInFreshProcess([&c]() -> std::string {
      // This must come before the first call to the services in this process, because the value
      // read then stays in force.
      KVOSetEnvOverride("KVOWoxKeepBoolenInPath", c.value);
      // Body.3 is consumed by Add.2 in Body.2, itself consumed by Add.1 in PartBody.
      KVOPartBuilder b;
      KVOSpecFeature* body3 = b.Body("Body.3");
      KVOSpecFeature* body2 = b.Body("Body.2");
      b.Boolean(body2, "Add", "Add.2", body3);
      b.Boolean(b.MainBody(), "Add", "Add.1", body2);
      KVOBaseUnknown_var booleanOp;
      // The father is Body.2 in both states of the switch. Only the boolean operation handed back
      // through the second argument depends on it.
      if (AliasOf(KVOWoxShapeBodyServices::GetShapeBodyFather(Unk(body3), &booleanOp)) != "Body.2")
        return "father of Body.3";
      if (AliasOf(booleanOp) != (c.value ? "Add.2" : "")) return "boolean operation " + AliasOf(booleanOp);
      KVOPathElement consumed, deeper;
      if (AliasOf(KVOWoxShapeBodyServices::GetTopShapeBody(Unk(body2), &consumed)) != "PartBody" ||
          AliasOf(KVOWoxShapeBodyServices::GetTopShapeBody(Unk(body3), &deeper)) != "PartBody")
        return "top";
      if (PathNames(consumed) != c.consumed) return "path of Body.2";
      if (PathNames(deeper) != c.deeper) return "path of Body.3";
      return "";
    });
  }
}

namespace {
// What GetImpacts answered: its result, the element whose representation shows the one asked
// about, and the elements impacted. The list stays empty in mode 0, which asks for the owner
// alone.
struct Impacts {
  HRESULT result;
  std::string owner;
  Names list;
};

// Calls GetImpacts and copies its answers into names, so that a case can be compared after the
// handles and the list are gone.
Impacts ImpactsOf(int mode, KVOSpecFeature* element) {
  Impacts out;
  KVOBaseUnknown_var owner;
  // The list already held is the caller's own: it is deleted.
  auto* list = new KVOListValKVOBaseUnknown_var;
  out.result = KVOWoxShapeBodyServices::GetImpacts(mode, Unk(element), owner, &list, MfUnsetView);
  // Ownership is taken only after the call, because GetImpacts receives the address of the pointer
  // and may leave another list in it.
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> held(list);
  out.owner = AliasOf(owner);
  out.list = AliasesOf(list);
  return out;
}

// Surface.2 works on a Surface.1 that has left the model: what it works on cannot be told.
void BreakSecondSurface(KVOLinearBodyTestModel& m) {
  // The removal comes before Show, so that the set is shown in its changed state.
  // LoopFirstSurfaces keeps the same order.
  LifeCycleObject_var(Unk(m.chain[0]))->remove(0);
  m.Show(m.ogs);
}

// Surface.1 works on Surface.3, which works on Surface.2, which works on Surface.1.
void LoopFirstSurfaces(KVOLinearBodyTestModel& m) {
  // Surface.4 stays outside the loop: it works on Surface.3 and nothing works on it, so it is
  // still the visible end of the chain.
  KVOMfModel::SetMainInput(m.chain[0], m.chain[2]);
  m.Show(m.ogs);
}
}  // namespace

// Each surface works on the one before it, so only the last, Surface.4, is visible and owns the
// display of the others. The search climbs from the element to that owner, then, in mode 1, goes
// down the main inputs.
TEST(KVOWoxShapeBodyServices, ImpactsOfAnElementOfAChainOfMainInputs) {
  struct Case {
    const char* name;
    // Alters the model before the query; null leaves the chain as built.
    void (*change)(KVOLinearBodyTestModel&);
    int mode;
    int element;  // index in the chain of four surfaces
    Impacts expected;
  };
  // The impacted elements are counted from the owner, not from the element asked about: indexes 0,
  // 1 and 3 give the same list, nearest first and without the owner. A query that fails on the way
  // down in mode 1 also costs the owner, which comes back empty with E_NOTIMPL. In a cycle each
  // surface is listed once.
  const Case cases[] = {
      {"the visible element shows itself", nullptr, 0, 3, {S_OK, "Surface.4", {}}},
      {"a hidden element shows through the last", nullptr, 0, 1, {S_OK, "Surface.4", {}}},
      {"the owner, and what the element impacts",
       nullptr,
       1,
       1,
       {S_OK, "Surface.4", {"Surface.3", "Surface.2", "Surface.1"}}},
      {"the first element impacts the whole chain",
       nullptr,
       1,
       0,
       {S_OK, "Surface.4", {"Surface.3", "Surface.2", "Surface.1"}}},
      {"the visible element impacts those it works on",
       nullptr,
       1,
       3,
       {S_OK, "Surface.4", {"Surface.3", "Surface.2", "Surface.1"}}},
      {"a failing query below the element", BreakSecondSurface, 1, 1, {E_NOTIMPL, "", {}}},
      {"a failing query below the owner is not asked", BreakSecondSurface, 0, 1, {S_OK, "Surface.4", {}}},
      {"a cycle of main inputs ends",
       LoopFirstSurfaces,
       1,
       1,
       {S_OK, "Surface.4", {"Surface.3", "Surface.2", "Surface.1"}}},
      {"a cycle of main inputs, the owner", LoopFirstSurfaces, 0, 1, {S_OK, "Surface.4", {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The changes damage the model for good, so every case builds its own.
    KVOLinearBodyTestModel m;
    if (c.change) c.change(m);
    const Impacts got = ImpactsOf(c.mode, m.chain[c.element]);
    EXPECT_EQ(c.expected.result, got.result);
    EXPECT_EQ(c.expected.owner, got.owner);
    EXPECT_EQ(c.expected.list, got.list);
  }
}

// Three ways to have no owner: a point in an unordered set has no top shape body, a surface in
// OGS.2 has a top that was never shown, and null has nothing at all.
TEST(KVOWoxShapeBodyServices, NoImpactsWithoutATopShapeBodyOrItsRepresentation) {
  KVOLinearBodyTestModel m;
  KVOSpecFeature* loose = m.b.Point(m.b.Set("GS.1", false), "Point.1", 0, 0, 0);
  KVOSpecFeature* unshown = m.b.Add(m.b.Set("OGS.2", true), "HYXGeom", "Surface.Unshown");
  // The cast gives the braced list a single element type; a bare nullptr would stop the type from
  // being deduced.
  for (KVOSpecFeature* f : {loose, unshown, static_cast<KVOSpecFeature*>(nullptr)}) {
    const Impacts got = ImpactsOf(1, f);
    EXPECT_EQ(E_FAIL, got.result);
    EXPECT_EQ("", got.owner);
    EXPECT_TRUE(got.list.empty());
  }
}

TEST(KVOWoxShapeBodyServices, VisibleChildrenOfAShapeBody) {
  KVOLinearBodyTestModel m;
  KVOListValKVOBaseUnknown_var list;
  // Pad.1 is put in beforehand to prove that the operation drops what the list held: only
  // Surface.4 is expected afterwards.
  list.Append(Var(m.pad1));
  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::GetVisibleChildrenForTool(Unk(m.ogs), list, MfUnsetView));
  EXPECT_EQ(Names{"Surface.4"}, AliasesOf(&list));
  KVOSpecFeature* unordered = m.b.Set("GS.1", false);
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::GetVisibleChildrenForTool(Unk(unordered), list, MfUnsetView));
}

TEST(KVOWoxShapeBodyServices, WhatHidesAnElement) {
  struct Case {
    const char* name;
    bool hideSet, hideElement;
    // 1 ends the search at the first hidden element found, 0 goes on to the enclosing sets.
    int stop;
    KVOShowAttribut show;
    Names hidden;
    const char* hider;
  };
  // A hider is something other than the element. When Surface.2 is hidden itself, stopping at the
  // first gives KVONoShow with an empty list, although its set is hidden too. Going on gives
  // Surface.2 and then OGS.1, from the element outwards.
  const Case cases[] = {
      {"nothing hidden", false, false, 1, KVOShow, {}, ""},
      {"under a hidden set, the first", true, false, 1, KVONoShow, {"OGS.1"}, "OGS.1"},
      {"under a hidden set, all", true, false, 0, KVONoShow, {"OGS.1"}, "OGS.1"},
      {"hidden itself, the first: no hider", true, true, 1, KVONoShow, {}, ""},
      {"hidden itself, all", true, true, 0, KVONoShow, {"Surface.2", "OGS.1"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOLinearBodyTestModel m;
    if (c.hideSet) Hide(m.ogs);
    if (c.hideElement) Hide(m.chain[1]);
    KVOShowAttribut show = KVOShow;
    KVOListValKVOBaseUnknown_var hidden;
    hidden.Append(Var(m.pad1));
    EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::GetVisibilityStatus(Unk(m.chain[1]), show, hidden, c.stop));
    EXPECT_EQ(c.show, show);
    EXPECT_EQ(c.hidden, AliasesOf(&hidden));
    KVOBaseUnknown_var hider;
    // The overload with a single handle must agree with the list version stopped at the first: the
    // same show state, and a null hider when the element is hidden by itself.
    EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::GetVisibilityStatus(Unk(m.chain[1]), show, hider));
    EXPECT_EQ(c.show, show);
    EXPECT_EQ(c.hider, AliasOf(hider));
  }
  KVOShowAttribut show = KVOShow;
  KVOBaseUnknown_var hider;
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::GetVisibilityStatus(nullptr, show, hider));
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoProperties"));
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::GetVisibilityStatus(plain.get(), show, hider));
}

// Starting a change sends what was waiting, switches to immediate sending and records the element
// as managed. Stopping returns to buffering and forgets the element. Start and stop have to be
// paired, or the part would go on sending at once.
TEST(KVOWoxShapeBodyServices, AChangeInAShapeBodyIsSentAtOnceUntilItEnds) {
  KVOLinearBodyTestModel m;
  KVOIWoxPartModelEventManagement_var management(Unk(m.b.Part()));
  // The buffering mode, the pending list and the managed object are read from the implementation,
  // so the test ends here if it cannot be reached.
  auto* events = KVOImplAs<KVOMechPartModelEvent>(management.get());
  ASSERT_NE(nullptr, events);
  management->SetBufferingMode(KVOMechPartModelEvent::Buffered);
  // One event is left waiting first; without it the empty list after the start would prove
  // nothing.
  KVOModify waiting(Unk(m.chain[0]), IID_KVOBaseUnknown, 1);
  KVOIModelEvents_var(Unk(m.b.Part()))->Dispatch(waiting);
  ASSERT_EQ(1, events->GetPendingList().Size());

  KVOBaseUnknown* element = Unk(m.chain[1]);
  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::ManageObjectInShapeBody(element, KVOWoxStartManaging));
  EXPECT_EQ(KVOMechPartModelEvent::Immediate, events->GetBufferingMode());
  EXPECT_EQ(0, events->GetPendingList().Size());
  KVOBaseUnknown_var managed;
  KVOListValKVOBaseUnknown_var inputs;
  events->GetManagedObjectInShapeBody(managed, inputs);
  EXPECT_EQ("Surface.2", AliasOf(managed));

  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::ManageObjectInShapeBody(element, KVOWoxStopManaging));
  EXPECT_EQ(KVOMechPartModelEvent::Buffered, events->GetBufferingMode());
  // The handle still holds Surface.2 from the earlier query, so finding it null shows that the
  // query overwrites it.
  events->GetManagedObjectInShapeBody(managed, inputs);
  EXPECT_FALSE(managed);

  // Only starting and ending are brackets; an element outside any part has no part to tell.
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::ManageObjectInShapeBody(element, KVOWoxStartManagingWithInputs));
  // A refused call leaves the buffering mode as it was.
  EXPECT_EQ(KVOMechPartModelEvent::Buffered, events->GetBufferingMode());
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::ManageObjectInShapeBody(nullptr, KVOWoxStartManaging));
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoPart"));
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::ManageObjectInShapeBody(plain.get(), KVOWoxStartManaging));
}

TEST(KVOWoxShapeBodyServices, FeaturesWorkingOnAnElementInTheOrderTheStructureListsThem) {
  KVOLinearBodyTestModel m;
  // Other.1 lies in a second set created after the first but works on Surface.2, so the search has
  // to look beyond the element's own set. Surface.3 comes before it in the expected order.
  KVOSpecFeature* other = m.b.Add(m.b.Set("OGS.2", true), "HYXGeom", "Other.1");
  KVOMfModel::SetMainInput(other, m.chain[1]);
  struct Case {
    KVOSpecFeature* element;
    Names features;
  };
  const Case cases[] = {{m.chain[1], {"Surface.3", "Other.1"}}, {m.pad1, {"Pad.2"}}, {m.chain[3], {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(AliasOf(Unk(c.element)));
    Names got;
    for (const KVOISpecObject_var& f : KVOWoxShapeBodyServices::GetInverseMainInputs(Var(c.element)))
      got.push_back(AliasOf(f.get()));
    EXPECT_EQ(c.features, got);
  }
  // A null element gives an empty list rather than a failure.
  EXPECT_EQ(0, KVOWoxShapeBodyServices::GetInverseMainInputs(NULL_var).Size());
}
