// The body notifier: what a change of a body's children, components and status refreshes, in an
// ordered set (through its top shape body) and in a plain body or set.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "KVOEWoxVisuLife.h"
#include "KVOEventsTestModel.h"
#include "KVOIQXNotifier.h"
#include "KVOIWoxVisuLife.h"
#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOSpecFeature.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

using Lines = std::vector<std::string>;

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

KVOSpecFeature* Make(KVOSpecFeature* father, const char* type, const char* alias) {
  std::string error;
  KVOSpecFeature* f = KVOMfModel::CreateFeature(father, type, alias, &error);
  EXPECT_NE(nullptr, f) << error;
  return f;
}

struct OnlyCurrentBody {
  OnlyCurrentBody() {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("OnlyCurrentOperatedSolidSetInGeometry", 1);
  }
  ~OnlyCurrentBody() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
};
}  // namespace

class KVOMechToolNotifierTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  void SetUp() override { t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate); }
  KVOEventsTestModel t;
};

// The same reports in the ordered main body, whose top shape body it is, and in a plain body.
TEST_F(KVOMechToolNotifierTest, ChildrenAppendedAndRemovedInAPlainBodyAndAnOrderedSet) {
  struct Case {
    const char* name;
    std::function<void(KVOSpecFeature* body, KVOSpecFeature* point, KVOSpecFeature* pad)> report;
    Lines ordered;  // PartBody
    Lines plain;    // Body.3
  };
  const Case cases[] = {
      {"a point appended",
       [](auto* body, auto*, auto*) { Make(body, "GSMPoint", "Point.9"); },
       {"KVOWoxModifyInLinearBody PartBody (Point.9, mode 3)"},
       {"KVOWoxAppend Body.3 (Point.9)"}},
      {"a solid appended: only the body's solids",
       [](auto* body, auto*, auto*) { Make(body, "Pad", "Pad.9"); },
       {"KVOWoxModifySolid PartBody"},
       {"KVOWoxModifySolid Body.3"}},
      {"a support set appended is created under the body",
       [](auto* body, auto*, auto*) { Make(body, "HYXWSupportSet", "Support.1"); },
       {"KVOCreate Support.1 (under PartBody, mode 1)",
        "KVOWoxModifyInLinearBody PartBody (Support.1, mode 3)"},
       {"KVOCreate Support.1 (under Body.3, mode 1)"}},
      {"a point removed",
       [](auto* body, auto* point, auto*) { body->RemoveChild(point); },
       {"KVOWoxModifyInLinearBody PartBody (Point.8, mode 4)"},
       {"KVOWoxRemove Body.3 (Point.8)"}},
      {"a solid removed",
       [](auto* body, auto*, auto* pad) { body->RemoveChild(pad); },
       {"KVOWoxModifyInLinearBody PartBody (Pad.8, mode 4)"},
       {"KVOWoxModifySolid Body.3"}},
      {"a component changed",
       [](auto* body, auto*, auto* pad) { KVOMfNotify::Component(Unk(body), Unk(pad)); },
       {"KVOWoxModifyInLinearBody PartBody (Pad.8, mode 6)"},
       {}},
      {"the body's geometry",
       [](auto* body, auto*, auto*) { KVOMfNotify::Modified(Unk(body), KVOQXModifyGeometry); },
       {"KVOWoxModifyInLinearBody PartBody (whole body, mode 0)"},
       {"KVOWoxModifySolid Body.3"}},
      {"an attribute of the body",
       [](auto* body, auto*, auto*) { KVOMfNotify::Modified(Unk(body), KVOQXModifyAttribute); },
       {"KVOWoxModifyInLinearBody PartBody (whole body, mode 0)"},
       {}},
  };
  for (const Case& c : cases) {
    for (bool ordered : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (ordered ? " in an ordered set" : " in a plain body"));
      KVOEventsTestModel m;
      m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
      KVOSpecFeature* body = m.body;
      if (!ordered) {
        body = m.builder->Body("Body.3");
        body->SetIntegerAttr("Ordered", 0);
      }
      KVOSpecFeature* point = Make(body, "GSMPoint", "Point.8");
      KVOSpecFeature* pad = Make(body, "Pad", "Pad.8");
      m.Forget();
      c.report(body, point, pad);
      EXPECT_EQ(ordered ? c.ordered : c.plain, m.log->Described());
    }
  }
}

// The tree node of the body follows its children; an error, a rename or an immediate change of a body
// refresh nothing of its rep.
TEST_F(KVOMechToolNotifierTest, ChildrenAndErrorsRedrawTheBodyButARenameDoesNot) {
  Make(t.set, "GSMPoint", "Point.9");
  EXPECT_EQ((Lines{"Geometrical Set.1"}), KVOEventsTestRedrawn());
  for (KVOQXModify kind : {KVOQXModifyName, KVOQXModifyNow}) {
    t.Forget();
    KVOMfNotify::Modified(Unk(t.set), kind);
    EXPECT_TRUE(KVOEventsTestRedrawn().empty()) << kind;
    EXPECT_TRUE(t.log->Lines().empty()) << kind;
  }
  KVOMfNotify::ErrorStatus(Unk(t.set), 1);
  EXPECT_EQ((Lines{"Geometrical Set.1"}), KVOEventsTestRedrawn());
  EXPECT_TRUE(t.log->Lines().empty());
}

// With the display limited to the current body, a body other than the current one shows nothing it is
// given; the part shows every body whatever the settings.
TEST_F(KVOMechToolNotifierTest, TheDisplaySettingsDecideWhatABodyShowsButNotThePart) {
  t.builder->SetCurrent(t.point1);
  OnlyCurrentBody setting;
  t.Forget();
  Make(t.body, "GSMPoint", "Point.9");
  EXPECT_TRUE(t.log->Lines().empty());
  EXPECT_EQ((Lines{"PartBody"}), KVOEventsTestRedrawn());
  t.builder->Set("Geometrical Set.9", false);
  EXPECT_EQ((Lines{"KVOWoxAppend Part1 (Geometrical Set.9)"}), t.log->Described());
}

// A body appended with its visualisation brothers shows them too, with the same decision, and only
// one level deep; removing it removes them.
TEST_F(KVOMechToolNotifierTest, TheBrothersOfAChildFollowItOneLevelDeep) {
  KVOSpecFeature* plain = t.builder->Set("Geometrical Set.9", false);
  KVOSpecFeature* holder = Make(t.set, kEventsShownBesideType, "Beside.1");
  KVOSpecFeature* brother = Make(t.set, kEventsShownBesideType, "Beside.2");
  KVOSpecFeature* second = Make(t.set, "GSMPoint", "Point.9");
  holder->AppendFeatureAttr("Beside", brother);
  brother->AppendFeatureAttr("Beside", second);
  t.set->RemoveChild(holder);
  t.Forget();
  plain->AddChild(holder, 0);
  EXPECT_EQ((Lines{"KVOWoxAppend Geometrical Set.9 (Beside.1)", "KVOWoxAppend Geometrical Set.9 (Beside.2)"}),
            t.log->Described());
  t.Forget();
  plain->RemoveChild(holder);
  EXPECT_EQ((Lines{"KVOWoxRemove Geometrical Set.9 (Beside.1)", "KVOWoxRemove Geometrical Set.9 (Beside.2)"}),
            t.log->Described());
}

// A child moved into a body has its visualisation life take that body as parent, also when the body
// shows nothing of it, so that what later goes with the body reaches the child's representations.
TEST_F(KVOMechToolNotifierTest, AnAppendedChildsLifeTakesItsNewParentShownOrNot) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown by the body" : "not shown: another body is current");
    KVOEventsTestModel m;
    m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    std::optional<OnlyCurrentBody> setting;
    if (!shown) {
      m.builder->SetCurrent(m.point1);
      setting.emplace();
    }
    KVOIWoxVisuLife_var life(Unk(m.point2));
    ASSERT_TRUE(life);
    life->Subscribe(1);
    auto* held = KVOImplAs<KVOEWoxVisuLife>(life.get());
    ASSERT_EQ(Unk(m.set), held->GetVisuParent());
    ASSERT_EQ(S_OK, m.set->RemoveChild(m.point2));
    m.Forget();
    ASSERT_EQ(S_OK, m.body->AddChild(m.point2, 0));
    EXPECT_EQ(shown, !m.log->Lines().empty());
    EXPECT_EQ(Unk(m.body), held->GetVisuParent());
  }
}

TEST_F(KVOMechToolNotifierTest, ANullChildFails) {
  KVOIQXNotifier_var notifier(Unk(t.set));
  ASSERT_TRUE(notifier);
  EXPECT_EQ(E_FAIL, notifier->IAppend(nullptr));
  EXPECT_EQ(E_FAIL, notifier->IRemove(nullptr));
  // A body reports no display of its own parameters' end.
  EXPECT_EQ(S_OK, notifier->IChangeDisplayStatus(Unk(t.point1), KVOQXDisplayEnd));
  EXPECT_TRUE(t.log->Lines().empty());
}

// The status of a geometrical set: free (0) refreshes it as a linear body, operated (1) as a whole.
// A body that is no geometrical set, a set inside a geometrical set and a status the modeler does not
// give fail; only the set inside a set has redrawn its nodes by then.
TEST_F(KVOMechToolNotifierTest, TheStatusOfAGeometricalSet) {
  struct Case {
    const char* name;
    const char* set;  // ordered set, plain set, body, set in a set
    int status;
    HRESULT result;
    Lines notifications;
    Lines redrawn;
  };
  const Case cases[] = {
      {"free ordered set",
       "ordered",
       0,
       S_OK,
       {"KVOWoxModifyInLinearBody Geometrical Set.9 (Geometrical Set.9, mode 5)"},
       {"Point.9", "Geometrical Set.9"}},
      {"operated ordered set",
       "ordered",
       1,
       S_OK,
       {"KVOModify Geometrical Set.9"},
       {"Point.9", "Geometrical Set.9"}},
      {"free plain set: no shape body to tell", "plain", 0, E_FAIL, {}, {"Point.9", "Geometrical Set.9"}},
      {"operated plain set",
       "plain",
       1,
       S_OK,
       {"KVOModify Geometrical Set.9"},
       {"Point.9", "Geometrical Set.9"}},
      {"a body", "body", 0, E_FAIL, {}, {}},
      {"a set in a geometrical set", "inner", 1, E_FAIL, {}, {"Point.9", "Geometrical Set.9"}},
      {"an unknown status changes nothing", "ordered", 7, E_FAIL, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOEventsTestModel m;
    m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    const std::string kind = c.set;
    KVOSpecFeature* set = kind == "body"    ? m.builder->Body("Geometrical Set.9")
                          : kind == "inner" ? m.builder->Set("Geometrical Set.9", false, m.set)
                                            : m.builder->Set("Geometrical Set.9", kind == "ordered");
    Make(set, "GSMPoint", "Point.9");
    m.Forget();
    KVOIQXNotifier_var notifier(Unk(set));
    ASSERT_TRUE(notifier);
    EXPECT_EQ(c.result, notifier->IChangeBodyStatus(KVOQXBodyStatus(c.status)));
    EXPECT_EQ(c.notifications, m.log->Described());
    EXPECT_EQ(c.redrawn, KVOEventsTestRedrawn());
  }
}
