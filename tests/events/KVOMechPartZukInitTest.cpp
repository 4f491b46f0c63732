// The part's subscriptions: which changes of the part-infrastructure settings redraw the tree and
// which refresh the part, the update of the part, and the subscriptions made once and taken off the
// controller they were made on.
#include <gtest/gtest.h>

#include <string>

#include "KVOCallbackManager.h"
#include "KVOCheck.h"
#include "KVODruPartInfrastructureNotification.h"
#include "KVOEventsTestModel.h"
#include "KVOIMfContextualPart.h"
#include "KVOINavigateObject.h"
#include "KVOIZukInit.h"
#include "KVOInstantiateComponent.h"
#include "KVOMechPartZukInit.h"
#include "KVOSpecNewEvents.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

using Lines = std::vector<std::string>;

// The tree shows the features under their specification fathers, and the features of their attribute
// "TestTreeChildren" after them; the tree of this program is built later.
class KVOZukInitTestNavigate : public KVOINavigateObject {
  KVO_DECLARE_CLASS
 public:
  // An empty list rather than null: no test here looks at identificators, only at the children.
  KVOListValKVOUnicodeString* GetIdentificators() override { return new KVOListValKVOUnicodeString; }
  // A new list is filled at each call, so an attribute set after Init still shows at the next
  // walk. The specification children come first, then the "TestTreeChildren" features, and neither
  // is filtered for duplicates or for features above this one. That is what lets a test make the
  // tree lead back to the part.
  KVOListValKVOBaseUnknown_var* GetChildren() override {
    auto* children = new KVOListValKVOBaseUnknown_var;
    auto* f = dynamic_cast<KVOSpecFeature*>(GetImpl(0));
    for (KVOSpecFeature* child : f->GetChildren())
      children->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(child)));
    for (KVOSpecFeature* shown : f->GetFeatureListAttr("TestTreeChildren"))
      children->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(shown)));
    return children;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOZukInitTestNavigate, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet")
KVO_BOA(KVOINavigateObject, KVOZukInitTestNavigate)

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Goes from the interface to the class behind it, because the tests also call CountCallbacks and
// RemoveSubscriptions on the implementation.
KVOMechPartZukInit* ZukInitOf(KVOSpecFeature* part) {
  KVOIZukInit_var init(Unk(part));
  return KVOImplAs<KVOMechPartZukInit>(init.get());
}

// Dispatches straight from the controller's callback manager, so no setting is written and the
// part learns only what the notification carries. A null notification is passed on as it is, which
// one test relies on.
void SendChange(KVOBaseUnknown* controller, KVONotification* notification) {
  GetDefaultCallbackManager(controller)
      ->DispatchCallbacks(KVOZukPartInfrastructureSettingCtrl::ChangeEvent(), notification);
}

// Puts all the names into one notification, so that a test can tell one redraw per change from one
// redraw per name. The setting values stay as they were. The handle keeps the notification alive
// until the dispatch returns.
void SendChange(const Lines& names) {
  KVOClassHandle<KVODruPartInfrastructureNotification> n(
      new KVODruPartInfrastructureNotification(KVOSettingInfo()));
  for (const std::string& name : names) n->AddChangedSetting(KVOString(name.c_str()));
  SendChange(KVOZukPartInfrastructureSettingCtrl::Instance(), n.get());
}

// While it lives, the controller's name makes what the given creator makes.
struct ControllerMadeBy {
  // Init has to run while this object lives to meet the replaced creator. The tests therefore hold
  // it in an inner block and look at the results after or inside that block.
  explicit ControllerMadeBy(KVOComponentCreator create) : _create(create) {
    KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", create);
  }
  ~ControllerMadeBy() { KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", _create); }
  KVOComponentCreator _create;
};
}  // namespace

class KVOMechPartZukInitTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  // Immediate mode is set before any test body runs, so the log can be read right after a change
  // is sent.
  KVOMechPartZukInitTest() { m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate); }
  // Notifications and redrawn nodes are recorded in two separate places, and both must be emptied.
  // Call it after Init and the attribute changes, or their traces count as results of the change
  // under test.
  void Forget() {
    m.log->delivered.clear();
    KVOEventsTestForgetRedrawn();
  }
  KVOEventsTestModel m;
};

TEST_F(KVOMechPartZukInitTest, EachChangedSettingHasItsRedrawOrRefresh) {
  // The lists are compared whole and in order, so a surplus entry fails the case too. For example,
  // ConstraintsNodeInTree and ParametersNodeInTree sent together must give {"Part1"}, not
  // {"Part1", "Part1"}.
  struct Case {
    const char* name;
    Lines changed;
    Lines redrawn;
    Lines sent;
  };
  const Case cases[] = {
      {"two tree settings: one redraw", {"ConstraintsNodeInTree", "ParametersNodeInTree"}, {"Part1"}, {}},
      {"relations and external references",
       {"RelationsNodeInTree", "ExternalReferencesNodeInTree"},
       {"Part1"},
       {}},
      {"two geometry settings: one refresh",
       {"OnlyCurrentSolidSetInGeometry", "DisplayGeometryAfterCurrent"},
       {},
       {"KVOModify Part1"}},
      {"constraints in the geometry", {"ConstraintsInGeometry"}, {}, {"KVOModify Part1"}},
      {"hybrid design: the node of every body the tree shows", {"HybridDesignMode"}, {"PartBody"}, {}},
      {"tree and geometry together",
       {"ConstraintsInGeometry", "ConstraintsNodeInTree"},
       {"Part1"},
       {"KVOModify Part1"}},
      {"another setting", {"ParametersInGeometry"}, {}, {}},
      {"nothing named", {}, {}, {}},
  };
  // One Init serves all the cases: they share the part and its subscriptions, and only Forget
  // separates them.
  ASSERT_EQ(S_OK, KVOIZukInit_var(Unk(m.part))->Init());
  ASSERT_EQ("Part1", m.NameOf(Unk(m.part)));
  // With Body.2 hidden, the hybrid design case must redraw PartBody alone.
  ASSERT_EQ(S_OK, m.body2->SetIntegerAttr("VisuOnOff", 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    SendChange(c.changed);
    EXPECT_EQ(c.redrawn, KVOEventsTestRedrawn());
    EXPECT_EQ(c.sent, m.log->Lines());
  }
}

// Each body's refresh goes through the body's own model events, then the whole part is refreshed; a body
// that is not shown is left out.
TEST_F(KVOMechPartZukInitTest, OnlyTheOperatedSolidRefreshesTheVisibleBodiesThenThePart) {
  KVOIZukInit_var(Unk(m.part))->Init();
  ASSERT_EQ(S_OK, m.body2->SetIntegerAttr("VisuOnOff", 0));
  Forget();
  SendChange({"OnlyCurrentOperatedSolidSetInGeometry"});
  const Lines sent = m.log->Lines();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ("KVOModify Part1", sent.back());
  // How often PartBody is refreshed is left open. What counts is that nothing else comes before
  // the part's own refresh, which the bound i + 1 keeps out of the loop.
  for (std::size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_EQ("KVOWoxModifySolid PartBody", sent[i]);
  EXPECT_EQ(Lines{}, KVOEventsTestRedrawn());
}

TEST_F(KVOMechPartZukInitTest, ATreeLeadingBackAboveABodyStillEnds) {
  KVOIZukInit_var(Unk(m.part))->Init();
  // The walk now runs from Part1 to Body.2 and back to Part1. It ends only if nodes already met
  // are not entered again, and each body must still be redrawn just once. Body.2 is visible here,
  // so it is in the expected list.
  ASSERT_EQ(S_OK, m.body2->AppendFeatureAttr("TestTreeChildren", m.part));
  Forget();
  SendChange({"HybridDesignMode"});
  EXPECT_EQ((Lines{"PartBody", "Body.2"}), KVOEventsTestRedrawn());
}

TEST_F(KVOMechPartZukInitTest, TheLinkUpdateSettingIsPassedToThePart) {
  KVOIZukInit_var(Unk(m.part))->Init();
  KVOIMfContextualPart_var contextual(Unk(m.part));
  ASSERT_TRUE(contextual);
  // Going 1, 0, 1 makes both directions of the change count, whatever value the part starts with.
  for (int value : {1, 0, 1}) {
    SCOPED_TRACE(value);
    // The value matters here, so the setting is really written; SendChange would carry only its
    // name.
    ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(
                        "UpdateLinkedExternalReferences", value));
    EXPECT_EQ(value, contextual->GetUpdateLinkedExternalReferences());
  }
  // The controller outlives this test, so the value written last must not reach the next one.
  KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
}

TEST_F(KVOMechPartZukInitTest, ANotificationOfAnotherClassChangesNothing) {
  KVOIZukInit_var(Unk(m.part))->Init();
  Forget();
  // The plain base class holds no changed settings, so the handler has to check the class, and
  // null, before it reads any names.
  KVOClassHandle<KVONotification> other(new KVONotification);
  SendChange(KVOZukPartInfrastructureSettingCtrl::Instance(), other.get());
  SendChange(KVOZukPartInfrastructureSettingCtrl::Instance(), nullptr);
  EXPECT_EQ(Lines{}, KVOEventsTestRedrawn());
  EXPECT_EQ(Lines{}, m.log->Lines());
}

TEST_F(KVOMechPartZukInitTest, AnUpdateOfThePartRedrawsItsNode) {
  KVOIZukInit_var(Unk(m.part))->Init();
  // Both events are sent without a notification: the event alone must be enough to redraw the
  // node.
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()}) {
    Forget();
    GetDefaultCallbackManager(Unk(m.part))->DispatchCallbacks(event, nullptr);
    EXPECT_EQ(Lines{"Part1"}, KVOEventsTestRedrawn()) << event;
  }
}

TEST_F(KVOMechPartZukInitTest, ASecondInitAddsNoCallback) {
  KVOMechPartZukInit* init = ZukInitOf(m.part);
  ASSERT_NE(nullptr, init);
  EXPECT_EQ(0, init->CountCallbacks());
  EXPECT_EQ(S_OK, init->Init());
  // One callback is on the settings controller and two are on the part's update events; without a
  // controller only those two remain.
  EXPECT_EQ(3, init->CountCallbacks());
  EXPECT_EQ(S_OK, init->Init());
  EXPECT_EQ(3, init->CountCallbacks());
  Forget();
  SendChange({"ConstraintsNodeInTree"});
  EXPECT_EQ(Lines{"Part1"}, KVOEventsTestRedrawn());
}

// Without a controller the settings are not followed, the failure check says so, and the part's own
// updates still are.
TEST_F(KVOMechPartZukInitTest, AMissingControllerLeavesTheUpdateSubscriptions) {
  {
    ControllerMadeBy nothing([]() -> KVOBaseUnknown* { return nullptr; });
    // The reports are collected across tests, so they are cleared to make the single report below
    // come from this Init.
    KVOCheckReports().clear();
    EXPECT_EQ(S_OK, KVOIZukInit_var(Unk(m.part))->Init());
  }
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_EQ("ExpressionCheck:pISettingCtrl", KVOCheckReports()[0].text);
  EXPECT_NE(std::string::npos, KVOCheckReports()[0].file.find("KVOMechPartZukInit"));
  KVOCheckReports().clear();
  EXPECT_EQ(2, ZukInitOf(m.part)->CountCallbacks());
  Forget();
  // The replaced creator is gone by now, but the part found no controller during Init and does not
  // catch up later.
  SendChange({"ConstraintsNodeInTree"});
  EXPECT_EQ(Lines{}, KVOEventsTestRedrawn());
  GetDefaultCallbackManager(Unk(m.part))->DispatchCallbacks(KVOSpecNewEvents::UpdateEvent(), nullptr);
  EXPECT_EQ(Lines{"Part1"}, KVOEventsTestRedrawn());
}

// A controller made anew at each request: the part leaves the one it subscribed to, not a new one.
TEST_F(KVOMechPartZukInitTest, ThePartLeavesTheControllerItSubscribedTo) {
  // Static because the creator is a plain function pointer: its lambda cannot capture a local
  // variable.
  static KVOBaseUnknown_var made;  // the first controller made, for the test to look at
  KVOBaseUnknown_var subscribed;
  {
    ControllerMadeBy fresh([]() -> KVOBaseUnknown* {
      struct Fresh : KVOZukPartInfrastructureSettingCtrl {};
      auto* c = new Fresh();
      // Only the first controller is kept, so a later request cannot replace the one the part
      // subscribed to while the test still needs it.
      if (!made) made = static_cast<KVOIDruPartInfrastructureSettingAtt*>(c);
      return c;
    });
    KVOEventsTestModel t;
    ASSERT_EQ(S_OK, KVOIZukInit_var(Unk(t.part))->Init());
    subscribed = made;
    made = NULL_var;
    ASSERT_TRUE(subscribed);
    EXPECT_EQ(1, GetDefaultCallbackManager(subscribed.get())->CountCallbacks());
    ZukInitOf(t.part)->RemoveSubscriptions();
    // Had the part asked for the controller again by name, it would have got another new one, and
    // the count here would still be 1.
    EXPECT_EQ(0, GetDefaultCallbackManager(subscribed.get())->CountCallbacks());
    EXPECT_EQ(0, ZukInitOf(t.part)->CountCallbacks());
    EXPECT_EQ(S_OK, KVOIZukInit_var(Unk(t.part))->Init());
  }
  // The second Init may have filled it again, and a static would hold that controller beyond the
  // test.
  made = NULL_var;
}
