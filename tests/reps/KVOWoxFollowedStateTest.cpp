// The followed-state record: what a modification changed of the attributes and show attributes it
// recorded, where the current feature moved in its set, and objects that went meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "ImplementationCCP_Mech.h"
#include "KVOIDescendants.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOWoxFollowedState.h"

namespace {
// A body of a pad and two pockets, a set of three points, and on the set a list of points it follows,
// a count and a view name of its own.
struct Model {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket1 = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* pocket2 = b.Pocket(b.MainBody(), "Pocket.2", sketch);
  KVOSpecFeature* set = b.Set("GS.1", false);
  KVOSpecFeature* p1 = b.Point(set, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "P2", 1, 0, 0);
  KVOSpecFeature* p3 = b.Point(set, "P3", 2, 0, 0);
  KVOISpecAttrAccess_var access{Unk(set)};
  Model() {
    set->DeclareAttribute("Followed", tk_list, tk_component, 2);
    set->DeclareAttribute("Count", tk_integer);
    set->DeclareAttribute("View", tk_string);
    for (KVOSpecFeature* p : {p1, p2}) access->AppendSpecObject(Key("Followed").get(), p);
    access->SetInteger(Key("Count").get(), 3);
    access->SetString(Key("View").get(), KVOUnicodeString("NoSuchView"));
  }
  KVOISpecAttrKey_var Key(const char* name, KVOSpecFeature* on = nullptr) {
    KVOISpecAttrAccess_var of(Unk(on ? on : set));
    KVOISpecAttrKey_var key;
    key.Attach(of->GetAttrKey(name));  // handed over with one reference
    return key;
  }
  KVOBaseUnknown_var Object(KVOSpecFeature* f) { return KVOBaseUnknown_var(Unk(f)); }
};

struct Lists {
  KVOISpecAttrAccess_var access;
  KVOISpecAttrKey_var key;
  KVOListValKVOBaseUnknown_var lost, gained;
  int Ask(KVOWoxFollowedState& state, int index) {
    return state.GetSpecAttFollowed(index, access, key, lost, gained);
  }
};
}  // namespace

TEST(KVOWoxFollowedState, AListThatLostOneFeatureAndGainedAnotherReportsEachInItsOwnList) {
  Model m;
  KVOWoxFollowedState state;
  state.AddSpecAttFollowed(m.Object(m.set), m.Key("Followed"));
  ASSERT_EQ(1, state.GetNbSpecAttFollowed());
  Lists out;
  EXPECT_EQ(0, out.Ask(state, 1));
  m.access->RemoveListValue(m.Key("Followed").get(), 1);
  m.access->AppendSpecObject(m.Key("Followed").get(), m.p3);
  EXPECT_EQ(1, out.Ask(state, 1));
  EXPECT_EQ("P1", AliasesOf(&out.lost));
  EXPECT_EQ("P3", AliasesOf(&out.gained));
  EXPECT_TRUE(out.access && out.key);
}

TEST(KVOWoxFollowedState, AnIndexOutOfRangeAnswersNothingWithEveryOutputCleared) {
  Model m;
  KVOWoxFollowedState state;
  state.AddSpecAttFollowed(m.Object(m.set), m.Key("Followed"));
  state.AddVisPropFollowed(m.Object(m.p1));
  for (int index : {0, 2, -1}) {
    SCOPED_TRACE(index);
    Lists out;
    out.lost.Append(m.Object(m.p2));
    out.gained.Append(m.Object(m.p2));
    out.access = m.access;
    EXPECT_EQ(0, out.Ask(state, index));
    EXPECT_FALSE(out.access || out.key);
    EXPECT_EQ(0, out.lost.Size() + out.gained.Size());
    int recorded = 7, current = 7;
    EXPECT_EQ(0, state.GetIntegerAttFollowed(index, 0, 0, recorded, current));
    EXPECT_EQ(0, recorded + current);
    KVOBaseUnknown_var object = m.Object(m.p1);
    int show = 1;
    EXPECT_EQ(0, state.GetVisPropFollowed(index, object, show));
    EXPECT_FALSE(object);
    EXPECT_EQ(0, show);
  }
}

TEST(KVOWoxFollowedState, IntegersAndViewNamesAnswerWhetherTheyChanged) {
  Model m;
  KVOWoxFollowedState state;
  state.AddSpecAttFollowed(m.Object(m.set), m.Key("Count"));
  state.AddSpecAttFollowed(m.Object(m.set), m.Key("View"));
  int recorded = 0, current = 0;
  EXPECT_EQ(0, state.GetIntegerAttFollowed(1, 0, 0, recorded, current));
  m.access->SetInteger(m.Key("Count").get(), 5);
  EXPECT_EQ(1, state.GetIntegerAttFollowed(1, 0, 0, recorded, current));
  EXPECT_EQ(3, recorded);
  EXPECT_EQ(5, current);
  // A name no view has stands for view 0: another unknown name is no change, a known one is.
  KVOUnicodeString view;
  m.access->SetString(m.Key("View").get(), KVOUnicodeString("NoViewEither"));
  EXPECT_EQ(0, state.GetViewAttFollowed(2, 0, 0, view));
  m.access->SetString(m.Key("View").get(), KVOUnicodeString(MfDefault3DView));
  EXPECT_EQ(1, state.GetViewAttFollowed(2, 0, 0, view));
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), view);
}

TEST(KVOWoxFollowedState, TheCurrentFeatureIsFollowedOnlyWhereItMovesInsideItsSet) {
  struct Case {
    const char* name;
    KVOSpecFeature* Model::*current;
    std::function<void(Model&)> change;
    int taken;
  };
  const Case cases[] = {
      // Directly under the part: nothing is recorded.
      {"under the part", &Model::set, [](Model&) {}, 0},
      {"unmoved", &Model::pocket1, [](Model&) {}, 0},
      {"reordered in its body", &Model::pocket1,
       [](Model& m) {
         KVOIDescendants_var(Unk(m.b.MainBody()))->SetPosition(static_cast<KVOISpecObject*>(m.pocket1), 5);
       },
       1},
      {"another current feature", &Model::pocket1, [](Model& m) { m.b.SetCurrent(m.pocket2); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.b.SetCurrent(m.*c.current);
    KVOWoxFollowedState state;
    state.AddSpecAttFollowed(m.Object(m.b.Part()), m.Key("CurrentFeature", m.b.Part()));
    c.change(m);
    Lists out;
    out.Ask(state, 1);
    KVOBaseUnknown_var father;
    EXPECT_EQ(c.taken, state.TakeCurrent(father));
    EXPECT_EQ(c.taken ? "PartBody" : "null", AliasOf(father.get()));
    EXPECT_EQ(0, state.TakeCurrent(father));
  }
}

TEST(KVOWoxFollowedState, AFeatureThatWentIsNotReportedWhetherOrNotTheRecordWasTold) {
  for (bool told : {true, false}) {
    SCOPED_TRACE(told ? "told" : "not told");
    Model m;
    KVOWoxFollowedState state;
    state.AddSpecAttFollowed(m.Object(m.set), m.Key("Followed"));
    // The item of a show attribute holds its object: only a record that is told of the removal has one.
    if (told) state.AddVisPropFollowed(m.Object(m.p2));
    KVOListValKVOBaseUnknown_var gone;
    gone.Append(m.Object(m.p2));
    ASSERT_EQ(S_OK, ImplementationCCP_Mech::Remove(gone));
    if (told) state.RemoveFollowedOf(&gone);
    gone.RemoveAll();  // the last hold on the point
    Lists out;
    out.Ask(state, 1);
    // What the record held of the point is nothing it could hand out any more.
    EXPECT_EQ("", AliasesOf(&out.lost));
    EXPECT_EQ("", AliasesOf(&out.gained));
    EXPECT_EQ(0, state.GetNbVisPropFollowed());
  }
}

TEST(KVOWoxFollowedState, ResolvingTakesTheFollowedObjectsOutOfAList) {
  Model m;
  KVOWoxFollowedState state;
  state.AddSpecAttFollowed(m.Object(m.set), m.Key("Count"));
  state.AddVisPropFollowed(m.Object(m.p1));
  KVOListValKVOBaseUnknown_var objects;
  for (KVOSpecFeature* f : {m.set, m.p1, m.p3, m.p1}) objects.Append(m.Object(f));
  state.ResolveFollowed(&objects);
  EXPECT_EQ("P3", AliasesOf(&objects));
}
