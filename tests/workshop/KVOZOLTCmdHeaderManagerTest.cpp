// The editor's header manager bound to parts: what marks it out of date, and the subscriptions it
// keeps and drops.
#include <gtest/gtest.h>

#include <functional>

#include "KVOApplication.h"
#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVOFrmEditor.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOWoxNotifier.h"
#include "KVOZOLTCmdHeaderManager.h"
#include "KVOZOLTModelHeader.h"
#include "KVOZOLTModifyModel.h"
#include "KVOZukCheckHeader.h"
#include "KVOZukWorkshopServices.h"

namespace {
// Goes through the KVOISpecObject base to give the one KVOBaseUnknown pointer that the interfaces
// take. A null feature stays null.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A part with a current feature, which the manager needs: without one a refresh cannot finish and
// the manager stays marked, as a later test shows.
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  Part() { b.SetCurrent(sketch); }
  // Asks about this one event only, so other callbacks on the part do not count.
  bool Subscribed() const { return GetDefaultCallbackManager(b.Part())->HasClients(Event()); }
  // What the part's notifier sends when its current feature changed.
  void Announce() const { GetDefaultCallbackManager(b.Part())->DispatchCallbacks(Event(), nullptr); }
  static const char* Event() { return KVOWoxNotifier::CommandAvailability(); }
};

// The manager is reached by asking the editor for its interface. The plain pointer beside it gives
// the tests the marking and refresh calls and owns nothing, so it is valid only as long as the
// manager is. The members depend on this order of declaration.
struct HeaderManagerTest : ::testing::Test {
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor};
  KVOIZOLTCmdHeaderManager_var manager{editor.get()};
  KVOZOLTCmdHeaderManager* impl = KVOImplAs<KVOZOLTCmdHeaderManager>(manager.get());
  Part a, b;
};
}  // namespace

TEST_F(HeaderManagerTest, TheEditorAnswersItsOneManager) {
  ASSERT_TRUE(!!manager);
  ASSERT_NE(nullptr, impl);
  EXPECT_EQ(impl, KVOImplAs<KVOZOLTCmdHeaderManager>(KVOIZOLTCmdHeaderManager_var(editor.get()).get()));
  EXPECT_EQ(0, impl->IsOutOfDate()) << "nothing to refresh before a part is bound";
}

TEST_F(HeaderManagerTest, BindingMarksAndTheBoundPartsEventMarksAgain) {
  // Binding itself marks the manager, even though the part has sent nothing. Only a refresh clears
  // the mark, so it has to run before the event's own effect can be seen.
  manager->SetPart(Unk(a.b.Part()));
  EXPECT_EQ(1, impl->IsOutOfDate());
  EXPECT_TRUE(a.Subscribed());
  impl->Refresh();
  EXPECT_EQ(0, impl->IsOutOfDate());
  a.Announce();
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, ChangingThePartsCurrentFeatureMarksIt) {
  // The pad is made before binding, so that the change of current feature is the only thing that
  // happens after the refresh.
  KVOSpecFeature* pad = a.b.Pad(a.b.MainBody(), "Pad.1", a.sketch);
  manager->SetPart(Unk(a.b.Part()));
  impl->Refresh();
  // No event is sent by hand here: changing the current feature has to make the part's own
  // notifier send it.
  a.b.SetCurrent(pad);
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, RebindingDropsTheOldPart) {
  manager->SetPart(Unk(a.b.Part()));
  manager->SetPart(Unk(b.b.Part()));
  EXPECT_FALSE(a.Subscribed());
  EXPECT_TRUE(b.Subscribed());
  impl->Refresh();
  a.Announce();
  EXPECT_EQ(0, impl->IsOutOfDate()) << "the old part's event does nothing";
  b.Announce();
  EXPECT_EQ(1, impl->IsOutOfDate());

  // Binding the bound part again subscribes once.
  manager->SetPart(Unk(b.b.Part()));
  // This counts all callbacks on the part, so a second subscription from binding twice would show
  // as 2.
  EXPECT_EQ(1, GetDefaultCallbackManager(b.b.Part())->CountCallbacks());
}

TEST_F(HeaderManagerTest, ANullPartOnlyDropsTheSubscription) {
  manager->SetPart(NULL_var);
  EXPECT_EQ(0, impl->IsOutOfDate()) << "a null part marks nothing";
  manager->SetPart(Unk(a.b.Part()));
  impl->Refresh();
  // The mark was cleared just before, so the checks below would show it if unbinding or the old
  // part's event set it again.
  manager->SetPart(NULL_var);
  EXPECT_FALSE(a.Subscribed());
  EXPECT_EQ(0, impl->IsOutOfDate());
  a.Announce();
  EXPECT_EQ(0, impl->IsOutOfDate());
  // A sketch is a valid object but not a part. It is treated like null: no mark and no
  // subscription.
  manager->SetPart(Unk(a.sketch));
  EXPECT_EQ(0, impl->IsOutOfDate()) << "a feature that is no part binds nothing";
  EXPECT_FALSE(a.Subscribed());
}

TEST_F(HeaderManagerTest, APartWithoutCurrentFeatureStaysOutOfDate) {
  KVOPartBuilder bare;  // built without a current feature
  manager->SetPart(Unk(bare.Part()));
  impl->Refresh();
  // A refresh that finds no current feature leaves the mark standing, so a later refresh tries
  // again.
  EXPECT_EQ(1, impl->IsOutOfDate());
}

TEST_F(HeaderManagerTest, TheManagerGoesWithItsEditorAndDropsItsSubscription) {
  manager->SetPart(Unk(a.b.Part()));
  // The test's own reference is given up first, so that releasing the editor can really end the
  // manager. From here on the plain pointer must not be used.
  manager = NULL_var;
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_FALSE(a.Subscribed());
}

namespace {
// The nine flags of one object in the record, flag 1 first.
std::string FlagsOf(const KVOZOLTModifyModel& state, KVOZOLTModifyModel::Field first) {
  std::string digits;
  // The flags of one object are consecutive fields starting at the given one, so the same loop
  // reads the tool's block or the father's. Each gives one digit: "100020100" is the main body,
  // with two sketches, in a body.
  for (int i = 0; i < KVOZOLTModifyModel::FlagCount; ++i)
    digits += std::to_string(state.Get(KVOZOLTModifyModel::Field(first + i)));
  return digits;
}

// The two halves of the record: the body of the current feature, and its father.
struct Flags {
  std::string tool, father;
};

// The record the manager computes for the part as it stands.
Flags Compute(KVOPartBuilder& b) {
  // An editor and manager of its own for each call, so no earlier record or binding can influence
  // the result.
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor);
  KVOIZOLTCmdHeaderManager_var manager(editor.get());
  auto* impl = KVOImplAs<KVOZOLTCmdHeaderManager>(manager.get());
  manager->SetPart(Unk(b.Part()));
  // Refreshes directly, so no application or idle moment is needed. The check after it fails if
  // the part was built without a current feature.
  impl->Refresh();
  EXPECT_EQ(0, impl->IsOutOfDate());
  // This refers to the record inside the manager. The digits are copied out before the editor and
  // manager go at the end of the function.
  const KVOZOLTModifyModel& state = impl->GetLastState();
  return {FlagsOf(state, KVOZOLTModifyModel::ToolMainBody),
          FlagsOf(state, KVOZOLTModifyModel::FatherMainBody)};
}
}  // namespace

// Flags, in order: main body, linked, some body linked, a sketch linked, sketches and profiles (0, 1,
// 2), in a set, in a body, sheet metal, sheet-metal caution.
TEST(KVOZOLTCmdHeaderManagerFlags, TheRecordDescribesTheCurrentFeaturesBodyAndItsFather) {
  // The build step has to set a current feature, or the refresh in Compute never completes.
  struct Case {
    const char* name;
    std::function<void(KVOPartBuilder&)> build;
    Flags expected;
  };
  const Case cases[] = {
      {"a sketch in the main body",
       [](KVOPartBuilder& b) {
         // One sketch in the main body gives digit 5 the value 1. The current feature is in the
         // main body itself, so both halves read the same.
         KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
         b.Pad(b.MainBody(), "Pad.1", sketch);
         b.SetCurrent(sketch);
       },
       {"100010100", "100010100"}},
      {"a point in a set under the part: the father is the main body",
       [](KVOPartBuilder& b) {
         b.Sketch(b.MainBody(), "Sketch.1");
         // The point belongs to a set and to no body, so its half has only digit 6. The father's
         // half describes the main body and its one sketch.
         b.SetCurrent(b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0));
       },
       {"000001000", "100010100"}},
      {"no main body, the current feature outside every body",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
         // With the main body attribute cleared there is nothing to serve as father, so that half
         // is all zeros.
         b.Part()->SetFeatureAttr("MainBody", nullptr);
         b.SetCurrent(point);
       },
       {"000001000", "000000000"}},
      {"three sketches count as two",
       [](KVOPartBuilder& b) {
         // The count stops at 2: one sketch gives 1, and two or more give 2.
         for (const char* alias : {"Sketch.1", "Sketch.2", "Sketch.3"}) b.Sketch(b.MainBody(), alias);
         b.SetCurrent(b.MainBody());
       },
       {"100020100", "100020100"}},
      {"a sketch and a profile count as two",
       [](KVOPartBuilder& b) {
         b.Sketch(b.MainBody(), "Sketch.1");
         // A profile adds to the same count as a sketch, so one of each makes 2.
         b.Add(b.MainBody(), "ProfileW7M", "Profile.1");
         b.SetCurrent(b.MainBody());
       },
       {"100020100", "100020100"}},
      {"a body without sketches",
       [](KVOPartBuilder& b) { b.SetCurrent(b.MainBody()); },
       {"100000100", "100000100"}},
      {"another body: only sketches in bodies count, wherever they are",
       [](KVOPartBuilder& b) {
         b.Sketch(b.MainBody(), "Sketch.1");
         // The current body is not the main one, so digit 1 is 0, yet the sketch in the main body
         // still makes digit 5 a 1.
         b.SetCurrent(b.Body("Body.2"));
       },
       {"000010100", "000010100"}},
      {"sketches outside the current feature's body leave no count without a body",
       [](KVOPartBuilder& b) {
         b.Sketch(b.MainBody(), "Sketch.1");
         // Without a body around the current feature, digit 5 stays 0 although the part has a
         // sketch. The father's half, which is the main body, does count it.
         b.SetCurrent(b.Set("Geometrical Set.1", false));
       },
       {"000001000", "100010100"}},
      {"a linked main body, a linked sketch",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* source = b.Body("Source");
         b.MainBody()->SetFeatureAttr("Link", source);
         KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
         // The source sketch lies in another body and is counted as well, so digit 5 is 2. Digits
         // 2, 3 and 4 come from the linked main body, from there being a linked body at all, and
         // from the linked sketch.
         sketch->SetFeatureAttr("Link", b.Sketch(source, "Sketch.2"));
         b.SetCurrent(sketch);
       },
       {"111120100", "111120100"}},
      {"another body of the part is linked",
       [](KVOPartBuilder& b) {
         // The link is on Body.2 and not on the current main body, so digit 3 is set while digit 2
         // stays 0.
         b.Body("Body.2")->SetFeatureAttr("Link", b.Body("Source"));
         b.SetCurrent(b.MainBody());
       },
       {"101000100", "101000100"}},
      {"a sheet-metal part and its caution",
       [](KVOPartBuilder& b) {
         // The sheet-metal root under the part sets digit 8, and the caution attribute adds digit
         // 9. The next case leaves out the attribute and keeps only digit 8.
         b.Add(b.Part(), "SHM_NewRoot", "Sheet Metal");
         b.Part()->SetIntegerAttr("ShmCaution", 1);
         b.SetCurrent(b.MainBody());
       },
       {"100000111", "100000111"}},
      {"a sheet-metal part without caution",
       [](KVOPartBuilder& b) {
         b.Add(b.Part(), "SHM_NewRoot", "Sheet Metal");
         b.SetCurrent(b.MainBody());
       },
       {"100000110", "100000110"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh part, since the build steps add features and change
    // attributes.
    KVOPartBuilder b;
    c.build(b);
    const Flags flags = Compute(b);
    EXPECT_EQ(c.expected.tool, flags.tool);
    EXPECT_EQ(c.expected.father, flags.father);
  }
}

// A body that stands for a feature (it has a result solid) counts as linked only while hybrid bodies
// are on.
TEST(KVOZOLTCmdHeaderManagerFlags, ABodyWithARepresentativeIsLinkedUnderHybridBodies) {
  for (bool hybrid : {false, true}) {
    SCOPED_TRACE(hybrid);
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_HYBRIDBODY, hybrid);
    // The level is a shared setting, so it is put back at the end of each pass, however the pass
    // ends.
    KVOCallOnExit reset([] { KVOUILevelManager::Reset(); });
    KVOPartBuilder b;
    b.Add(b.MainBody(), "Solid", "Solid.1");
    b.SetCurrent(b.MainBody());
    // With hybrid bodies on, the solid sets both digit 2 and digit 3: the body is itself linked
    // and is therefore also some linked body.
    EXPECT_EQ(hybrid ? "111000100" : "100000100", Compute(b).tool);
  }
}

// Without the sheet-metal modeler's caution, a sheet-metal part sets neither of its flags.
TEST(KVOZOLTCmdHeaderManagerFlags, ASheetMetalPartWithoutCautionSetsNoSheetMetalFlag) {
  KVOTestWithoutBinding unbound("KVOIShmCaution");
  // Confirms that the named binding existed and was taken away. A misspelled name would otherwise
  // leave the test running with the interface in place.
  ASSERT_TRUE(unbound.Found());
  KVOPartBuilder b;
  b.Add(b.Part(), "SHM_NewRoot", "Sheet Metal");
  b.Part()->SetIntegerAttr("ShmCaution", 1);
  b.SetCurrent(b.MainBody());
  // The part is built as in the sheet-metal case with caution, which gives "100000111", but here
  // digits 8 and 9 both fall back to 0.
  EXPECT_EQ("100000100", Compute(b).tool);
}

namespace {
// An editor made current with its manager bound to a part whose current feature is a sketch of the
// main body, and the idle pump.
struct RefreshTest : ::testing::Test {
  // The editor has to be current before a test makes a header, because headers join the manager of
  // the editor that is current at their construction. Binding the part is left to each test.
  RefreshTest() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    b.SetCurrent(sketch);
  }
  ~RefreshTest() override {
    // The current editor, the levels and the edition are static settings that outlive the fixture.
    // The editor is withdrawn here while its handle still holds it.
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOUILevelManager::Reset();
    KVOZukWorkshopServices::SetBRepEdition(0);
  }
  // The type decides when the header is available. Making it registers it with the current
  // editor's manager, and letting the handle go takes it out again.
  KVOClassHandle<KVOZOLTModelHeader> Model(int type) {
    return KVOClassHandle<KVOZOLTModelHeader>(
        new KVOZOLTModelHeader("Model", "KVOHalvorn", "None", nullptr, type));
  }
  // Sends the event without changing anything in the part, which gives a refresh whose record is
  // the same as before.
  void Announce() const {
    GetDefaultCallbackManager(b.Part())->DispatchCallbacks(KVOWoxNotifier::CommandAvailability(), nullptr);
  }

  // The application is declared first, so it is there when the first header joins and idle work is
  // subscribed, and it outlives the editor and manager.
  KVOApplication app;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor};
  KVOIZOLTCmdHeaderManager_var manager{editor.get()};
  KVOZOLTCmdHeaderManager* impl = KVOImplAs<KVOZOLTCmdHeaderManager>(manager.get());
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
};
}  // namespace

TEST_F(RefreshTest, CausesOnlyMarkAndTheNextIdleMomentRefreshesOnce) {
  auto inSet = Model(0);  // available only in a body
  EXPECT_EQ(1, impl->CountHeaders());
  manager->SetPart(Unk(b.Part()));
  // Together with the binding above and the event below this makes three causes before a single
  // idle run. The header still reads available until that run, although the point is in no body.
  b.SetCurrent(b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0));
  Announce();
  EXPECT_EQ(1, inSet->IsAvailable()) << "nothing at once";
  app.RunIdle();
  EXPECT_EQ(0, impl->IsOutOfDate()) << "one refresh for every cause";
  EXPECT_EQ(0, inSet->IsAvailable());
  EXPECT_EQ("000001000", FlagsOf(impl->GetLastState(), KVOZOLTModifyModel::ToolMainBody));
  b.SetCurrent(sketch);
  app.RunIdle();
  EXPECT_EQ(1, inSet->IsAvailable());
}

TEST_F(RefreshTest, ModelHeadersAreUpdatedWhenTheRecordChangedOrAHeaderJoined) {
  auto first = Model(0);
  manager->SetPart(Unk(b.Part()));
  app.RunIdle();
  ASSERT_EQ(1, first->IsAvailable());
  // Changed by hand behind the manager's back, so that the header's state tells whether the next
  // refresh touched it.
  first->BecomeUnavailable();
  Announce();
  app.RunIdle();
  EXPECT_EQ(0, first->IsAvailable()) << "the same record updates no model header";
  // The new header needs a first update, and the record has not changed, so joining alone has to
  // be enough to bring one about.
  auto second = Model(41);
  app.RunIdle();
  EXPECT_EQ(1, first->IsAvailable()) << "a header joined: every model header is updated";
  EXPECT_EQ(1, second->IsAvailable());
}

TEST_F(RefreshTest, AFatherTypeOnABodyBehavesAsItsToolType) {
  auto tool = Model(3), father = Model(14);
  manager->SetPart(Unk(b.Part()));
  struct Step {
    KVOSpecFeature* current;
    int available;
  };
  KVOSpecFeature* body = b.Body("Body.2");
  b.Sketch(body, "Sketch.2");
  // Both bodies hold a sketch, so the difference between the steps is the current body: the main
  // body makes both types unavailable, and Body.2 makes both available.
  for (const Step& s : {Step{b.MainBody(), 0}, Step{body, 1}}) {
    b.SetCurrent(s.current);
    app.RunIdle();
    EXPECT_EQ(s.available, tool->IsAvailable()) << s.current->GetAlias().str();
    EXPECT_EQ(s.available, father->IsAvailable()) << s.current->GetAlias().str();
  }
}

TEST_F(RefreshTest, BranchHeadersFollowTheBRepEditionAtEveryRefresh) {
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_BRANCH, true);
  KVOClassHandle<KVOZukCheckHeader> branch(new KVOZukCheckHeader("USTHBranch", 12));
  KVOClassHandle<KVOZukCheckHeader> other(new KVOZukCheckHeader("KVOTrevelDatumMode", 0));
  EXPECT_EQ(1, impl->CountHeaders()) << "only the branch headers register";
  // The clone is not known to the manager, so it keeps its availability below while the original
  // loses it.
  KVOClassHandle<KVOCommandHeader> clone(branch->Clone());
  EXPECT_EQ(1, impl->CountHeaders()) << "a clone does not";
  manager->SetPart(Unk(b.Part()));
  KVOZukWorkshopServices::SetBRepEdition(1);
  app.RunIdle();
  EXPECT_EQ(0, branch->IsAvailable());
  EXPECT_EQ(1, clone->IsAvailable());
  EXPECT_EQ(1, other->IsAvailable());
  KVOZukWorkshopServices::SetBRepEdition(0);
  // Changing the edition is not shown to mark the manager, so the event brings the refresh. Its
  // record equals the last one: branch headers are updated even then, unlike the model headers
  // above.
  Announce();
  app.RunIdle();
  EXPECT_EQ(1, branch->IsAvailable()) << "the record did not change";
}

TEST_F(RefreshTest, AHeaderLeavesTheManagerItJoinedWhicheverEditorIsCurrent) {
  auto header = Model(0);
  // Init is called again on a header that is already registered and must not add it twice.
  header->Init();
  EXPECT_EQ(1, impl->CountHeaders()) << "registered once";
  KVOClassHandle<KVOFrmEditor> second(new KVOFrmEditor);
  KVOFrmEditor::SetCurrentEditor(second.get());
  // Destroyed while another editor is current. The header has to leave the manager it joined, not
  // the one it would find now.
  header = KVOClassHandle<KVOZOLTModelHeader>();
  EXPECT_EQ(0, impl->CountHeaders());
  KVOFrmEditor::SetCurrentEditor(editor.get());
  manager->SetPart(Unk(b.Part()));
  // The first manager still refreshes after the header has gone, and must no longer reach it.
  app.RunIdle();
}

TEST_F(RefreshTest, AHeaderMadeWithoutEditorIsNeverUpdated) {
  KVOFrmEditor::SetCurrentEditor(nullptr);
  auto header = Model(0);
  KVOFrmEditor::SetCurrentEditor(editor.get());
  EXPECT_EQ(0, impl->CountHeaders());
  manager->SetPart(Unk(b.Part()));
  // A registered header of type 0 would become unavailable with this point current, so staying at
  // 1 shows that the refresh never reached it.
  b.SetCurrent(b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0));
  app.RunIdle();
  EXPECT_EQ(1, header->IsAvailable());
}

TEST_F(RefreshTest, TheManagerGoesWithItsIdleSubscriptionAndPartCallback) {
  // Taken before the first header, so the manager's own subscription is the only one added:
  // joining and binding together make one.
  const int others = app.GetSubscriptionCount();
  auto header = Model(0);
  manager->SetPart(Unk(b.Part()));
  EXPECT_EQ(others + 1, app.GetSubscriptionCount());
  manager = NULL_var;
  KVOFrmEditor::SetCurrentEditor(nullptr);
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_EQ(others, app.GetSubscriptionCount());
  EXPECT_FALSE(GetDefaultCallbackManager(b.Part())->HasClients(KVOWoxNotifier::CommandAvailability()));
  // The header outlives its manager here, so its destruction and the idle run after it have to
  // cope without one.
  header = KVOClassHandle<KVOZOLTModelHeader>();
  app.RunIdle();
}

// With no application at the first header, the idle subscription is made with a later one.
TEST(KVOZOLTCmdHeaderManagerIdle, AHeaderJoiningOnceTheApplicationRunsSubscribesTheRefresh) {
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor);
  KVOFrmEditor::SetCurrentEditor(editor.get());
  KVOCallOnExit noEditor([] { KVOFrmEditor::SetCurrentEditor(nullptr); });
  KVOPartBuilder b;
  b.SetCurrent(b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0));
  KVOIZOLTCmdHeaderManager_var(editor.get())->SetPart(Unk(b.Part()));
  // This header joins while there is no application to subscribe to, so nothing is refreshed on
  // its account yet.
  KVOClassHandle<KVOZOLTModelHeader> early(new KVOZOLTModelHeader("Early", "KVOHalvorn", "None", nullptr, 0));
  KVOApplication app;
  KVOClassHandle<KVOZOLTModelHeader> late(new KVOZOLTModelHeader("Late", "KVOHalvorn", "None", nullptr, 0));
  app.RunIdle();
  // The refresh that came with the later header covers the early one too: with a point in a set
  // current, both become unavailable.
  EXPECT_EQ(0, early->IsAvailable());
  EXPECT_EQ(0, late->IsAvailable());
  // The application was made after the editor and would be destroyed before it. Headers and editor
  // are therefore released here by hand, followed by one more idle run without them.
  early = late = KVOClassHandle<KVOZOLTModelHeader>();
  editor = KVOClassHandle<KVOFrmEditor>();
  app.RunIdle();
}
