// The update driver on a part F1..F6 (a sketch, a pad and four pockets, each on the one before): which
// options the settings fill in, what is followed and how the bar moves, errors into the error-feature
// tree, deactivate-and-continue, stop points and the user's interruption, the journal, the
// visualisation mode, and what a run leaves behind when it throws.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOBraskTransaction.h"
#include "KVOCallOnExit.h"
#include "KVOCheck.h"
#include "KVODlgNotify.h"
#include "KVOEventSubscriber.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOIExecLogEnv.h"
#include "KVOIGraphNode.h"
#include "KVOISO.h"
#include "KVOInstantiateComponent.h"
#include "KVOInteractiveApplication.h"
#include "KVOMfModel.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVOPartBuilder.h"
#include "KVOProgressTaskUI.h"
#include "KVOSettingRepository.h"
#include "KVOSpecContainer.h"
#include "KVOSpecNewEvents.h"
#include "KVOTestAliases.h"
#include "KVOUpdateUI.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

// The cast goes through KVOISpecObject, so a feature is handed to the driver, the tree and the
// event subscriptions by the same base pointer. KVOSpecFeature::From leads back from that pointer
// to the feature.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Hears every update stamp of a part, in order, and may act on one.
class Stamps : public KVOEventSubscriber {
 public:
  // Subscribes to the features the container holds at this moment, so it has to be made after the
  // part is built. A feature added later would update without showing up in text.
  explicit Stamps(KVOSpecContainer* container) {
    for (KVOSpecFeature* f : container->AllFeatures())
      AddCallback(Unk(f), KVOSpecNewEvents::UpdateStampEvent(), KVO_CALLBACK_METHOD(Stamps::OnStamp));
  }
  // The publisher arrives as a bare pointer and is cast to KVOBaseUnknown, the type given to
  // AddCallback. The alias is noted before onStamp is called, so a hook that throws still leaves
  // its feature in text. After F1 and F2 the text is "F1 F2", with no blank at either end.
  void OnStamp(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
    KVOSpecFeature* f = KVOSpecFeature::From(static_cast<KVOBaseUnknown*>(publisher));
    text += (text.empty() ? "" : " ") + f->GetAlias().str();
    if (onStamp) onStamp(f);
  }
  std::string text;
  std::function<void(KVOSpecFeature*)> onStamp;
};

// The settings the driver reads, and how: unreadable values are texts the controller refuses.
struct Settings {
  // Defaults writes nothing to the repository, Missing makes the controller impossible to obtain,
  // Unreadable stores text under each key, and Given stores the three numbers below. The numbers
  // have no effect for the other kinds.
  enum Kind { Defaults, Missing, Unreadable, Given } kind = Defaults;
  // errorStop and followUp are stored as booleans, but updateMode goes in as the number it is,
  // which lets a test store a value such as 2 that is neither manual nor automatic.
  int errorStop = 1, updateMode = 1, followUp = 0;
};

// An application with its frame, the part F1..F6 edited in a window of the current layout showing its
// tree, and the answers the notices get, in order (then each notice's safe default).
struct Scene {
  // The application and the frame are declared first, so they are built before the part, the
  // editor and the window, and go after them.
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOPartBuilder b;
  // Indexed like the aliases, so slot 0 stays null and any loop over the array has to skip it.
  KVOSpecFeature* f[7] = {};  // f[1] .. f[6]
  KVOSpecFeature* stop = nullptr;
  KVOClassHandle<KVOFrmEditor> editor;
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVONavigController* tree = nullptr;
  std::deque<int> answers;
  std::vector<KVODlgNotifyRecord> notices;

  // F3 is set to fail and to blame F2 in every scene. A test that wants the whole part to update
  // must first reset the behaviour of F3 to {}. The settings are applied last, but still before
  // any driver exists to read them.
  explicit Scene(bool stopPoint = true, const Settings& settings = {}) {
    f[1] = b.Sketch(b.MainBody(), "F1");
    f[2] = b.Pad(b.MainBody(), "F2", f[1]);
    for (int i = 3; i <= 6; ++i) f[i] = b.Pocket(b.MainBody(), ("F" + std::to_string(i)).c_str(), f[1]);
    b.SetCurrent(f[6]);
    f[3]->GetUpdateBehaviour() = {Outcome::Failure, "bad input", {f[2]->GetId()}};
    if (stopPoint) {
      stop = b.Add(f[5], "StopUpdate", "Stop.1");
      stop->SetStringAttr("Comment", "check the pocket");
    }
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(b.Document()));
    auto* window = new KVOFrmNavigGraphicWindow("Part1.1", editor.get(), Unk(b.Part()));
    tree = window->GetNavigBox()->GetController();
    layout->AddWindow(window);
    // Notice records are shared by the whole process. They are emptied here so that a test's count
    // of notices starts from zero.
    KVODlgNotify::ClearRecords();
    // The provider holds this scene's address, which is why the destructor must take it away
    // again. Each notice uses up one answer from the front, and once the queue is empty every
    // further notice gets 0.
    KVODlgNotify::SetAnswerProvider([this](const KVODlgNotifyRecord&) {
      if (answers.empty()) return 0;
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    Apply(settings);
  }
  // Puts back all that outlives a scene: the answer provider, the interrupt rule, the progress and
  // journal records, and the settings. Without this a test's outcome would depend on which ones
  // ran before it, and loops that build a scene per case would carry settings from one case to the
  // next.
  ~Scene() {
    KVODlgNotify::SetAnswerProvider(nullptr);
    notices = KVODlgNotify::GetRecords();
    KVODlgNotify::ClearRecords();
    KVOProgressTaskUI::SetInterruptRule({});
    KVOProgressTaskUI::ClearRecords();
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
    KVOSettingRepository* repository =
        KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName());
    repository->ResetToAdminValues();
    repository->Clear();
    // Only a scene that registered the null creator takes it out again, so the real controller can
    // be found by the next scene.
    if (_missing) KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController);
  }
  // Registered as the creator of the controller's class, it makes every attempt to instantiate the
  // controller come back empty.
  static KVOBaseUnknown* NoController() { return nullptr; }
  void Apply(const Settings& s) {
    KVOSettingRepository* repository =
        KVOSettingRepository::GetRepository(KVOZukPartInfrastructureSettingCtrl::RepositoryName());
    if (s.kind == Settings::Missing) {
      KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &NoController);
      _missing = true;
    } else if (s.kind == Settings::Unreadable) {
      for (const char* key : {"StopUpdateOnError", "UpdateMode", "UpdateFollowUpDisplay"})
        repository->WriteSetting(key, "unreadable");
    } else if (s.kind == Settings::Given) {
      repository->WriteSetting("StopUpdateOnError", s.errorStop != 0);
      repository->WriteSetting("UpdateMode", s.updateMode);
      repository->WriteSetting("UpdateFollowUpDisplay", s.followUp != 0);
    }
  }
  // Progress and continuation are given explicitly and the update-all argument is 0, so the run
  // updates the element itself whatever UpdateMode says. The follow-up argument is left unset, so
  // that one still comes from the settings unless the test sets it.
  KVOClassHandle<KVOUpdateUI> Driver(KVOSpecFeature* element, int progress, int continueArg) {
    KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
    driver->SetAction(KVOUpdateUI::UpdateAction);
    driver->SetProgressArg(progress);
    driver->SetUpdateContinueArg(continueArg);
    driver->SetUpdateAllArg(0);
    driver->AddElement(KVOBaseUnknown_var(Unk(element)));
    return driver;
  }
  // Each name is put in brackets so that leading blanks show. In "[F3][  F2]" the failing F3
  // stands at the margin and the F2 it blames is indented by two blanks.
  std::string ErrorNames(KVOUpdateUI* driver) const {
    KVOListValKVOBaseUnknown_var features;
    KVOListValKVOUnicodeString names;
    EXPECT_EQ(S_OK, driver->GetErrorFeatures(features, names, nullptr));
    std::string text;
    for (const KVOUnicodeString& name : names) text += "[" + name.str() + "]";
    return text;
  }
  // Adds up the highlight of every tree node that stands for F1 to F6, since one feature can have
  // several nodes. The list returned by the tree belongs to the caller, so a unique_ptr deletes it
  // on each turn.
  int HighlightedNodes() const {
    int count = 0;
    for (KVOSpecFeature* feature : f) {
      if (!feature) continue;
      std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(tree->GetAssociatedElements(Unk(feature)));
      for (const KVOBaseUnknown_var& n : *nodes) count += KVOIGraphNode_var(n.get())->GetHighlight();
    }
    return count;
  }
  std::vector<std::string> NoticeKeys() const {
    std::vector<std::string> titles;
    for (const KVODlgNotifyRecord& r : KVODlgNotify::GetRecords()) titles.push_back(r.name + ": " + r.title);
    return titles;
  }
  void EndIdle() { app.RunIdle(); }

 private:
  bool _missing = false;
};

// Keeps only the entries that set the bar's range or value, each closed by a semicolon. Other
// progress records are dropped, so a test can compare the bar's movement as one string such as
// "range 0 0;value 0;".
std::string Records() {
  std::string text;
  for (const std::string& r : KVOProgressTaskUI::GetRecords())
    if (r.rfind("range", 0) == 0 || r.rfind("value", 0) == 0) text += r + ";";
  return text;
}
}  // namespace

TEST(KVOUpdateUI, AnErrorListsItsFeatureAndItsSickOnesJournalsTheUpdateAndRestoresTheMode) {
  Scene s;
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  KVOIExecLogEnv::StartLog();
  // Starts as Normal, so the later check for Rebuild can pass only if a stamp really was heard
  // during the run.
  KVOWoxVisuManage::VisuMode during = KVOWoxVisuManage::Normal;
  stamps.onStamp = [&](KVOSpecFeature*) { during = KVOWoxVisuManageInternal::GetIt()->GetVisuMode(); };
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 0);
  EXPECT_EQ(S_OK, driver->Run());
  // With continuation off, the failure of F3 ends the run after F1 and F2. The stop point lies
  // further on and is not met, hence UpdateStoped answers 0 below.
  EXPECT_EQ("F1 F2", stamps.text);
  EXPECT_EQ("[F3][  F2]", s.ErrorNames(driver.get()));
  EXPECT_EQ(KVOWoxVisuManage::Rebuild, during);
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  auto records = KVOIExecLogEnv::Records();
  // One record stands for the whole run on the part, not one for each feature updated.
  ASSERT_EQ(1u, records.size());
  EXPECT_EQ("Update", records[0]->GetOperation());
  EXPECT_EQ("ORVIXPart", records[0]->GetReceiverInterface());
  EXPECT_EQ(0, driver->UpdateStoped());
  s.EndIdle();
}

TEST(KVOUpdateUI, ContinuePastTheFailingSolidUpToTheStopPointThenReactivateIt) {
  Scene s;
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // The stop point's notice: 4 stops the run there.
  s.answers = {KVODlgNotify::AnswerNo};
  // One mode is kept per stamp. The last three stamps, F4, Stop.1 and F5, come from the restarted
  // pass, so a mode lost between the two passes would show here.
  std::vector<KVOWoxVisuManage::VisuMode> modes;
  stamps.onStamp = [&](KVOSpecFeature*) {
    modes.push_back(KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  };
  // The last argument turns continuation on. The first pass updates F1 and F2 and fails on F3; the
  // second goes on with F4 until the stop point's notice is answered.
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 1);
  EXPECT_EQ(S_OK, driver->Run());
  // F3 was passed over, deactivated, on the second pass; F6 was never reached.
  EXPECT_EQ("F1 F2 F4 Stop.1 F5", stamps.text);
  EXPECT_FALSE(s.f[6]->IsUpToDate());
  // The deactivation of F3 lasts only for the run. Left inactive, the feature would silently drop
  // out of the user's part.
  EXPECT_TRUE(s.f[3]->IsActive());
  EXPECT_EQ(1, driver->UpdateStoped());
  // The error is still listed although the run went on past F3, so continuing does not hide what
  // failed.
  EXPECT_EQ("[F3][  F2]", s.ErrorNames(driver.get()));
  // The restart runs in the mode of the update too, and the mode from before comes back after it.
  for (KVOWoxVisuManage::VisuMode m : modes) EXPECT_EQ(KVOWoxVisuManage::Rebuild, m);
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  const auto& notices = KVODlgNotify::GetRecords();
  ASSERT_EQ(1u, notices.size());
  EXPECT_EQ("Warning", notices[0].name);
  EXPECT_EQ(0x8800200u, notices[0].style);
  EXPECT_EQ("Update stop point", notices[0].title);
  EXPECT_NE(std::string::npos, notices[0].text.find("F5"));
  // This is the Comment attribute that the scene gave to Stop.1, passed on to the user in the
  // notice.
  EXPECT_NE(std::string::npos, notices[0].text.find("check the pocket"));
  s.EndIdle();
}

TEST(KVOUpdateUI, WithoutAnActiveSolidAmongTheInvolvedFeaturesNothingRestarts) {
  Scene s(false);
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // The sketch is no solid: its failure cannot be got past.
  s.f[3]->GetUpdateBehaviour() = {};
  // No blamed features are given, so the error list holds F1 alone with no indented name after it.
  s.f[1]->GetUpdateBehaviour() = {Outcome::Failure, "open profile"};
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 0, 1);
  EXPECT_EQ(S_OK, driver->Run());
  // F1 is the first to update and it fails, so nothing is stamped before it. An empty text also
  // shows that no second pass took place, although continuation was asked for.
  EXPECT_EQ("", stamps.text);
  EXPECT_EQ("[F1]", s.ErrorNames(driver.get()));
  EXPECT_TRUE(s.f[1]->IsActive());
}

TEST(KVOUpdateUI, FeaturesWhoseErrorsCauseEachOtherAreWalkedOnce) {
  Scene s(false);
  // F2 keeps an error caused by F3 while it is deactivated; then F3 fails because of F2.
  s.f[2]->GetUpdateBehaviour() = {Outcome::Failure, "bad profile", {s.f[3]->GetId()}};
  s.f[3]->GetUpdateBehaviour() = {};
  // This first run is there only to leave an error on F2. Continuation is off, so F2 is not passed
  // over, and F1 is brought up to date on the way.
  KVOClassHandle<KVOUpdateUI>(s.Driver(s.f[2], 0, 0))->Run();
  // Without the error kept on F2 there would be no circle to walk, and the rest of the test would
  // prove nothing.
  ASSERT_TRUE(s.f[2]->GetUpdateErrorObject());
  s.f[2]->SetActiveFlag(false);
  // Closes the circle: the error of F3 leads to F2, and the error kept by F2 leads back to F3. A
  // search for solids to pass over that did not remember where it had been would not end.
  s.f[3]->GetUpdateBehaviour() = {Outcome::Failure, "bad input", {s.f[2]->GetId()}};
  // Made after the first run, so text holds only what the second one updates.
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.f[6], 0, 1);
  EXPECT_EQ(S_OK, driver->Run());
  // The active solid among them is passed over for the run.
  EXPECT_EQ("F4 F5 F6", stamps.text);
  EXPECT_TRUE(s.f[3]->IsActive());
}

TEST(KVOUpdateUI, AStopPointWithoutProgressOnlyInforms) {
  Scene s;
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // With the failure of F3 removed, nothing keeps the run from getting to the stop point.
  s.f[3]->GetUpdateBehaviour() = {};
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 0, 0);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_TRUE(s.f[6]->IsUpToDate());
  // The answer is 1 even though F6 has been updated: it says that the stop point was met, not that
  // the run ended there.
  EXPECT_EQ(1, driver->UpdateStoped());
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  // The style differs from the one used for the same stop point when progress is on, where the
  // user's answer can end the run.
  EXPECT_EQ(0x100000u, KVODlgNotify::GetRecords()[0].style);
  s.EndIdle();
}

TEST(KVOUpdateUI, AnInterruptAtTheSecondQueryNamesTheLastFeatureUpdatedAndStops) {
  Scene s;
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // The first number is the query at which the user's interruption comes. With 2 the run ends once
  // F1 and F2 are updated.
  KVOProgressTaskUI::SetInterruptRule({2, -1});
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 1);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ("F1 F2", stamps.text);
  EXPECT_FALSE(s.f[3]->IsUpToDate());
  // F3 would have failed, but it was not attempted, so an interrupted run with continuation on has
  // no error to report and nothing to pass over.
  EXPECT_EQ(0, driver->GetErrorCount());
  const auto& notices = KVODlgNotify::GetRecords();
  ASSERT_EQ(1u, notices.size());
  EXPECT_EQ(0x100200u, notices[0].style);
  EXPECT_EQ("Update", notices[0].title);
  EXPECT_EQ("The update was interrupted. The last feature updated is F2.", notices[0].text);
  s.EndIdle();
}

TEST(KVOUpdateUI, TheSettingsFillWhatTheCallerLeftUnset) {
  struct Case {
    const char* name;
    Settings settings;
    // A value of -1 leaves the argument unset for the settings to fill, while 0 and 1 are the
    // caller's own choice.
    int continueArg, updateAllArg, visuArg;
    const char* toUpdate;    // what the run updated
    const char* stamps;      // whether it went on past F3
    // The two are counted apart because they can differ: without a controller one tree node is
    // highlighted while the temporary display stays empty.
    int shown, highlighted;  // the temporary display and the tree's highlight after the run
  };
  // Do not stop on errors, manual mode, follow-up on. With nothing set by the caller this gives F6
  // as the element to update, a run that goes on past F3, and one entry in both the display and
  // the tree.
  const Settings given{Settings::Given, 0, 0, 1};
  // In "caller first" the arguments 0, 1 and 0 override all three given settings: the whole Part1
  // is updated, the run ends at F3 and nothing is displayed. In the last case the caller asks for
  // the follow-up, but the default settings have it off and nothing is shown.
  const Case cases[] = {
      // Unset and unknown: the elements themselves, continue on, follow-up as the caller left it.
      {"no controller", {Settings::Missing}, -1, -1, -1, "F6", "F1 F2 F4 F5 F6", 0, 1},
      {"unreadable", {Settings::Unreadable}, -1, -1, -1, "F6", "F1 F2 F4 F5 F6", 0, 0},
      {"defaults", {}, -1, -1, -1, "Part1", "F1 F2", 0, 0},
      {"settings", given, -1, -1, -1, "F6", "F1 F2 F4 F5 F6", 1, 1},
      {"caller first", given, 0, 1, 0, "Part1", "F1 F2", 0, 0},
      {"caller cannot switch the follow-up on", {}, -1, 0, 1, "F6", "F1 F2", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, since its destructor clears the settings and brings the
    // controller back before the next case applies its own.
    Scene s(false, c.settings);
    Stamps stamps(s.b.Document()->GetSpecContainerImpl());
    KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
    driver->SetAction(KVOUpdateUI::UpdateAction);
    driver->SetUpdateContinueArg(c.continueArg);
    driver->SetUpdateAllArg(c.updateAllArg);
    driver->SetUpdateVisuArg(c.visuArg);
    // Only F6 is ever added. Where GetToUpdate names Part1, the driver itself went from the
    // feature to its part.
    driver->AddElement(KVOBaseUnknown_var(Unk(s.f[6])));
    EXPECT_EQ(S_OK, driver->Run());
    EXPECT_EQ(c.toUpdate, KVOTestAliases(driver->GetToUpdate()));
    EXPECT_EQ(c.stamps, stamps.text);
    EXPECT_EQ(c.shown, s.editor->GetISO()->GetSize());
    EXPECT_EQ(c.highlighted, s.HighlightedNodes());
    // The report ends the follow-up display.
    driver->CreateReport(KVOUpdateUI::NoticeReport);
    EXPECT_EQ(0, s.editor->GetISO()->GetSize());
    EXPECT_EQ(0, s.HighlightedNodes());
  }
}

TEST(KVOUpdateUI, AnUpdateModeOtherThanManualOrAutomaticIsAProgrammingFault) {
  Scene s(false, {Settings::Given, 1, 2, 0});
  // The reports are shared by the process, so they are emptied first for the count of one to
  // belong to this run.
  KVOCheckReports().clear();
  KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
  driver->SetAction(KVOUpdateUI::UpdateAction);
  // No update-all argument is given, which forces the driver to read UpdateMode and so to meet the
  // value 2.
  driver->AddElement(KVOBaseUnknown_var(Unk(s.f[2])));
  EXPECT_EQ(S_OK, driver->Run());
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_EQ("ExpressionCheck:NULL", KVOCheckReports()[0].text);
  KVOCheckReports().clear();
  // Taken as the manual mode: the element itself is updated.
  EXPECT_EQ("F2", KVOTestAliases(driver->GetToUpdate()));
  EXPECT_TRUE(s.f[2]->IsUpToDate());
}

TEST(KVOUpdateUI, OneJournalRecordPerElementWhileTheLogIsActive) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {};
  KVODocument* productDocument = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOProduct", &productDocument));
  // Releases the document on every way out of the test, a failed assertion included. Being
  // declared after the scene, it runs while the application still exists.
  KVOCallOnExit release([productDocument] { productDocument->Release(); });
  KVOSpecContainer* products = productDocument->GetSpecContainerImpl();
  KVOSpecFeature* product = products->CreateFeature("Product", "Root");
  products->AddRoot(product);
  struct Case {
    const char* name;
    KVOBaseUnknown* element;
    bool log;
    // The parts are joined by blanks. For F2 the receiver is its part and the feature travels as
    // the argument, giving "ORVIXPart UpdateObject KVOAutomationObject"; the part and the product
    // are receivers themselves and have no argument.
    const char* record;  // interface, operation and its argument's class
  };
  const Case cases[] = {
      {"the part itself", Unk(s.b.Part()), true, "ORVIXPart Update"},
      {"a feature of the part", Unk(s.f[2]), true, "ORVIXPart UpdateObject KVOAutomationObject"},
      {"a product", Unk(product), true, "ORVIXProduct Update"},
      {"no active log", Unk(s.b.Part()), false, ""},
  };
  // All cases share one scene, so F2 is already up to date when its turn comes. It is still
  // journalled: the record depends on the request and not on there being work to do.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.log) KVOIExecLogEnv::StartLog();
    KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
    driver->SetAction(KVOUpdateUI::UpdateAction);
    // Keeps the driver from widening F2 to its whole part, which would journal another operation.
    driver->SetUpdateAllArg(0);
    driver->AddElement(KVOBaseUnknown_var(c.element));
    EXPECT_EQ(S_OK, driver->Run());
    std::string text;
    for (const KVOExecLogRecord* r : KVOIExecLogEnv::Records()) {
      text += r->GetReceiverInterface() + " " + r->GetOperation();
      for (const KVOBaseUnknown_var& a : r->GetArguments()) text += std::string(" ") + a->GetImpl(1)->IsA();
    }
    EXPECT_EQ(c.record, text);
    // Stopping and clearing after each case leaves the last one with no log and no old records, so
    // its empty text has a meaning.
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
  }
}

TEST(KVOUpdateUI, TheBarTakesAHundredStepsAtMost) {
  struct Case {
    int followed;
    const char* first;  // the range, then the first value
    int values;         // values given to the bar
    bool forced;        // set to 100 after the update
  };
  // For 100 features the bar gets 0 and then a hundred steps, 101 values in all. For 101 features
  // it still takes a hundred steps, and 100 is then set once more after the update, which makes
  // 102.
  const Case cases[] = {{100, "range 0 100;value 0;", 101, false}, {101, "range 0 100;value 0;", 102, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.followed);
    Scene s(false);
    s.f[3]->GetUpdateBehaviour() = {};
    // Beside F1 .. F6, more pockets on the last.
    for (int i = 7; i <= c.followed; ++i)
      s.b.Pocket(s.b.MainBody(), ("F" + std::to_string(i)).c_str(), s.f[1]);
    // Drops whatever was recorded while the part was being built, so the first entries are those
    // of the run.
    KVOProgressTaskUI::ClearRecords();
    KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 0);
    EXPECT_EQ(S_OK, driver->Run());
    EXPECT_EQ(c.followed, driver->GetFollowedCount());
    // "value 100;" is ten characters long, so the last twenty of this string tell whether the end
    // value was given twice.
    const std::string records = Records();
    EXPECT_EQ(c.first, records.substr(0, std::string(c.first).size()));
    int values = 0;
    std::string last;
    for (const std::string& r : KVOProgressTaskUI::GetRecords())
      if (r.rfind("value", 0) == 0) ++values, last = r;
    EXPECT_EQ(c.values, values);
    EXPECT_EQ("value 100", last);
    // The forced end repeats the last step.
    EXPECT_EQ(c.forced,
              records.size() >= 20 && records.substr(records.size() - 20) == "value 100;value 100;");
  }
}

TEST(KVOUpdateUI, NothingToFollowLeavesTheBarEmpty) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {};
  // Brings every feature up to date beforehand, so the driver finds none to follow.
  s.b.Part()->Update();
  KVOProgressTaskUI::ClearRecords();
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 0);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ(0, driver->GetFollowedCount());
  // The range is set even when it is empty, and no step follows the first value.
  EXPECT_EQ("range 0 0;value 0;", Records());
  EXPECT_EQ(0, driver->CountCallbacks());
}

TEST(KVOUpdateUI, TheFeaturesToFollowAreFollowedOnceEach) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {};
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.f[6], 0, 0);
  KVOListValKVOBaseUnknown_var follow;
  // F2 is listed twice, and F6 is also the element being updated, so both kinds of duplicate are
  // tried.
  for (int i : {2, 2, 6}) follow.Append(KVOBaseUnknown_var(Unk(s.f[i])));
  // The answer is not checked here, because this call returns E_FAIL even though it keeps the
  // list.
  driver->SetToFollowElements(follow);
  EXPECT_EQ(S_OK, driver->Run());
  // F6 itself, then F2.
  EXPECT_EQ(2, driver->GetFollowedCount());
}

TEST(KVOUpdateUI, HiddenGeometryShowsWhileItIsUpdated) {
  // Follow-up has to be on in the settings, as the argument set below cannot switch it on by
  // itself.
  Scene s(false, {Settings::Given, 1, 0, 1});
  s.f[3]->GetUpdateBehaviour() = {};
  // A show state of 1 is hidden and 0 is shown.
  s.f[6]->SetShowFlag(1);
  // Neither of the two show states, so a hook that did not run cannot be taken for shown geometry.
  CATLONG32 during = -1;
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  stamps.onStamp = [&](KVOSpecFeature* f) {
    // Sampled at the stamp of F5, when F6 has not had its own stamp yet: the feature is already
    // visible before its turn.
    if (f == s.f[5]) during = s.f[6]->GetShowState();
  };
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 0, 0);
  driver->SetUpdateVisuArg(1);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ(0, during);
  EXPECT_EQ(1, s.f[6]->GetShowState());
}

// The features last updated stay highlighted after the run and those it did not reach stay followed,
// until the report: the user reads the errors without them.
TEST(KVOUpdateUI, TheReportEndsTheFollowUpDisplayBeforeItShows) {
  Scene s(false, {Settings::Given, 1, 0, 1});
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 0, 0);
  ASSERT_EQ(S_OK, driver->Run());
  // These three assertions make sure that there is something to take down. Otherwise the zeros
  // expected at the end would also come from a run that displayed nothing.
  ASSERT_LT(0, s.editor->GetISO()->GetSize());
  ASSERT_LT(0, s.HighlightedNodes());
  ASSERT_LT(0, driver->CountCallbacks());
  int shown = -1, highlighted = -1, callbacks = -1, followed = -1;
  // Replaces the scene's provider with one that is called while the notice is up, so the four
  // values are those the user would have in view at that moment. Reading them after CreateReport
  // could not tell whether the display ended before or after the notice.
  KVODlgNotify::SetAnswerProvider([&](const KVODlgNotifyRecord&) {
    shown = s.editor->GetISO()->GetSize();
    highlighted = s.HighlightedNodes();
    callbacks = driver->CountCallbacks();
    followed = driver->GetFollowedCount();
    return 0;
  });
  EXPECT_EQ(E_FAIL, driver->CreateReport(KVOUpdateUI::NoticeReport));
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  EXPECT_EQ("Update_Error", KVODlgNotify::GetRecords()[0].name);
  EXPECT_EQ(0, shown);
  EXPECT_EQ(0, highlighted);
  EXPECT_EQ(0, callbacks);
  EXPECT_EQ(0, followed);
}

TEST(KVOUpdateUI, ASecondRunArmsEachFollowedFeatureOnce) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {};
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 0);
  KVOProgressTaskUI::SetInterruptRule({2, -1});
  // An interrupted run answers S_OK as well, so the callback count and the stamps tell how far it
  // got.
  EXPECT_EQ(S_OK, driver->Run());
  // F3 .. F6 never fired.
  EXPECT_EQ(4, driver->CountCallbacks());
  // The interruption now comes at the first query, so only F3 is updated. Six features are armed
  // and one fires, which leaves 5; callbacks left over from the first run would push the count
  // higher.
  KVOProgressTaskUI::SetInterruptRule({1, -1});
  EXPECT_EQ(S_OK, driver->Run());
  // Every followed feature armed again, once: F3 fired, the others wait (F1 and F2 are up to date).
  EXPECT_EQ(5, driver->CountCallbacks());
  EXPECT_TRUE(s.f[3]->IsUpToDate());
  EXPECT_FALSE(s.f[4]->IsUpToDate());
}

TEST(KVOUpdateUI, AForeignExceptionLeavesNoStateOfTheRunBehind) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {};
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // The exception is thrown from inside the update, on the stamp of F2, and is not of the
  // platform's own error type. The driver has to clean up and let it through.
  stamps.onStamp = [&](KVOSpecFeature* f) {
    if (f == s.f[2]) throw std::runtime_error("out of memory");
  };
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 0);
  EXPECT_THROW(driver->Run(), std::runtime_error);
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  // A transaction left open by the run would still be counted as used.
  EXPECT_FALSE(KVOBraskTransaction::UsedTransactions());
  // No progress UI is asked any more once its task went.
  const size_t records = KVOProgressTaskUI::GetRecords().size();
  // The function is static and can be called with no run in progress. It must then answer 0, go
  // on, without reaching for a task that is gone, and the unchanged number of records shows that
  // it did not.
  EXPECT_EQ(0, KVOUpdateUI::InterruptFunction(1, 1));
  EXPECT_EQ(records, KVOProgressTaskUI::GetRecords().size());
}

TEST(KVOUpdateUI, AnotherPlatformErrorIsShownAndTheRunEnds) {
  Scene s(false);
  s.f[3]->GetUpdateBehaviour() = {Outcome::OtherError, "the operator ran out of memory"};
  Stamps stamps(s.b.Document()->GetSpecContainerImpl());
  // Continuation is on, yet this kind of error is not got past: there is no second pass, and the
  // error is not counted among those of the features.
  KVOClassHandle<KVOUpdateUI> driver = s.Driver(s.b.Part(), 1, 1);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ("F1 F2", stamps.text);
  EXPECT_EQ(0, driver->GetErrorCount());
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  EXPECT_EQ("Internal_Error", KVODlgNotify::GetRecords()[0].name);
  EXPECT_EQ("the operator ran out of memory", KVODlgNotify::GetRecords()[0].text);
}

TEST(KVOUpdateUI, TheElementsAndOtherActions) {
  Scene s(false);
  KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
  const KVOBaseUnknown_var f2(Unk(s.f[2])), f3(Unk(s.f[3]));
  driver->AddElement(f2);
  driver->AddElement(f3);
  driver->AddElement(f2);
  driver->RemoveElement(f2);
  // Starts as f2 so that a call which leaves it alone can be told from one that sets it. Positions
  // count from 1: after the removal f3 is at 1, while position 0 names no element, answers S_OK
  // and leaves the variable as it was.
  KVOBaseUnknown_var got(f2);
  EXPECT_EQ(S_OK, driver->GetElement(got, 0));
  EXPECT_EQ(f2, got);
  EXPECT_EQ(S_OK, driver->GetElement(got, 2));
  EXPECT_EQ(f2, got);
  EXPECT_EQ(S_OK, driver->GetElement(got, 1));
  EXPECT_EQ(f3, got);
  // Nothing has run yet, so no element is in error, f3 included.
  EXPECT_EQ(0, driver->IsElementInError(1));
  EXPECT_EQ(0, driver->IsElementInError(0));
  // The follow list is kept, and the answer says otherwise.
  EXPECT_EQ(E_FAIL, driver->SetToFollowElements(KVOListValKVOBaseUnknown_var()));
  // Nothing of the elements synchronises.
  driver->SetAction(KVOUpdateUI::SynchronizeAction);
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ(0, driver->GetPartsReport().Size());
  // An action it does not know runs nothing, not even the settings or the journal.
  KVOIExecLogEnv::StartLog();
  driver->SetAction(static_cast<KVOUpdateUI::Action>(7));
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_TRUE(KVOIExecLogEnv::Records().empty());
  // F3 was not even tried, neither by the synchronisation nor by the unknown action.
  EXPECT_FALSE(s.f[3]->IsUpToDate());
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->SetUpdateAllArg(0);
  driver->SetUpdateContinueArg(0);
  // Run answers S_OK although F3 fails. A caller learns of the failure from IsElementInError or
  // the error features, not from this result.
  EXPECT_EQ(S_OK, driver->Run());
  EXPECT_EQ(1, driver->IsElementInError(1));
  EXPECT_EQ(0, driver->IsElementInError(2));
  KVOString text;
  EXPECT_EQ(S_OK, driver->GetCatalogName(&text));
  EXPECT_EQ("KVOPrtUpdatePanErr", text.str());
  EXPECT_EQ(S_OK, driver->GetIcon(&text));
  EXPECT_EQ("I_Update", text.str());
  EXPECT_EQ(E_FAIL, driver->GetIcon(nullptr));
}
