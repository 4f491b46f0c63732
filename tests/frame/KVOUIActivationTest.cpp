// UI activation in its order, as the editor records it: a part made UI-active, a sketch of it entered
// and left, a site that refuses, an object that changes the path it is given, an editor that closes;
// what the frame shows for the UI-active object (its workshop, its default command), and the adapters'
// own behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCmdAccess.h"
#include "KVOCmdContainer.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOCommandSelector.h"
#include "KVOEventSubscriber.h"
#include "KVOExtIUIActivate.h"
#include "KVOExtInPlace3DSite.h"
#include "KVOExtInPlaceSite.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOObject.h"

namespace {
// What the test objects saw, in order.
std::vector<std::string>& Seen() {
  // One list for the whole process, because the extensions are not made by the tests and cannot be
  // handed one. The fixture clears it before each test.
  static std::vector<std::string> seen;
  return seen;
}
// Names of objects by their late type.
std::string TypeOf(KVOBaseUnknown* object) {
  return object ? object->GetImpl(0)->IsA() : "-";
}

// The activation of a part, as a part's would be: while UI-active it listens to the UI-active changes
// on the layout and on the editor, and drops them when it stops being so.
class FrmTestPartActivate : public KVOExtIUIActivate, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  // The frame uses both names after the activation: it loads the workshop and starts the default
  // command, which gives the last two lines of the activation record.
  FrmTestPartActivate() {
    SetWorkshop(KVOApplicationFrame::GeneralWorkshop);
    SetDefaultCommand("SelectHeader");
  }
  HRESULT UIActivate(KVOPathElement& path) override {
    KVOExtIUIActivate::UIActivate(path);
    // Subscribing here is early enough to hear the events of this very activation, since the
    // editor sends them after UIActivate. One event is heard on the layout, the other on the
    // editor.
    AddCallback(KVOFrmLayout::GetCurrentLayout(), KVOFrmEditor::UIACTIVEOBJECT_CHANGED(),
                KVO_CALLBACK_METHOD(FrmTestPartActivate::OnEvent));
    AddCallback(KVOFrmEditor::GetCurrentEditor(), KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                KVO_CALLBACK_METHOD(FrmTestPartActivate::OnEvent));
    return S_OK;
  }
  HRESULT UIDeactivate() override {
    // Mirrors the two subscriptions of UIActivate. Layout and editor are looked up again, so they
    // must be the ones that were current at activation for the callbacks to be found.
    RemoveCallbacksOn(KVOFrmLayout::GetCurrentLayout(), KVOFrmEditor::UIACTIVEOBJECT_CHANGED());
    RemoveCallbacksOn(KVOFrmEditor::GetCurrentEditor(), KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
    return KVOExtIUIActivate::UIDeactivate();
  }
  void OnEvent(KVOCallbackEvent event, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
    Seen().push_back(std::string("part heard ") + event);
  }
};

// A sketch under edition: its own workshop, which no library gives here, and no default command.
class FrmTestSketchActivate : public KVOExtIUIActivate {
  KVO_DECLARE_CLASS
 public:
  FrmTestSketchActivate() { SetWorkshop("FrmTestSketchWks"); }
};

// A part container reached through another object: it activates the part below it instead.
class FrmTestContainerActivate : public KVOExtIUIActivate {
  KVO_DECLARE_CLASS
 public:
  // Edits the path in place, turning doc/container into doc/part. The editor goes on with the new
  // leaf, so the site it asks and the object it activates are the part's.
  HRESULT ChangePathToActivate(KVOPathElement* path) override {
    path->RemoveLeafElement();
    path->AddChildElement(part);
    return S_OK;
  }
  // Static because the test has no hold on the extension instance. It is a plain pointer that the
  // test sets before the activation and clears after it.
  static KVOBaseUnknown* part;
};
KVOBaseUnknown* FrmTestContainerActivate::part = nullptr;

// The site of parts and sketches: it may refuse, and tells which leaf the editor shows as it hears of
// a deactivation.
class FrmTestSite : public KVOExtInPlaceSite {
  KVO_DECLARE_CLASS
 public:
  // Answering 0 makes the editor give up before it touches the path or the active object.
  int CanInPlaceActivate() override { return refuse ? 0 : 1; }
  // Reads the editor's path at the moment of the call. The new path is set before the old object
  // is deactivated, so a part left for its sketch logs "site sees FrmTestSketch".
  int OnUIDeactivate() override {
    Seen().push_back("site sees " +
                     TypeOf(KVOFrmEditor::GetCurrentEditor()->GetUIActiveObject().GetLeafElement()));
    return 1;
  }
  static bool refuse;
};
// Static like the container's part; the fixture puts it back to false so that a refusal does not
// reach the next test.
bool FrmTestSite::refuse = false;
}  // namespace

// The quoted names are the late types each extension serves. The site serves parts and sketches
// but not the container, which therefore has no site of its own to be asked.
KVO_IMPLEMENT_EXTENSION(FrmTestPartActivate, DataExtension, KVOExtIUIActivate, "FrmTestPart")
KVO_TIE(KVOIUIActivate, FrmTestPartActivate)
KVO_IMPLEMENT_EXTENSION(FrmTestSketchActivate, DataExtension, KVOExtIUIActivate, "FrmTestSketch")
KVO_TIE(KVOIUIActivate, FrmTestSketchActivate)
KVO_IMPLEMENT_EXTENSION(FrmTestContainerActivate, DataExtension, KVOExtIUIActivate, "FrmTestContainer")
KVO_TIE(KVOIUIActivate, FrmTestContainerActivate)
KVO_IMPLEMENT_EXTENSION(FrmTestSite, DataExtension, KVOExtInPlaceSite, "FrmTestPart", "FrmTestSketch")
KVO_TIE(KVOInPlaceSite, FrmTestSite)

namespace {
struct ActivationTest : ::testing::Test {
  // The paths are built so that sketch starts as a copy of part: part is doc/part with 2 elements,
  // sketch is doc/part/sketch with 3. These are the sizes the activation record reports.
  ActivationTest() {
    Seen().clear();
    FrmTestSite::refuse = false;
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
    KVOFrmEditor::SetCurrentEditor(editor.get());
    part.AddChildElement(doc.get());
    part.AddChildElement(partObject.get());
    sketch = part;
    sketch.AddChildElement(sketchObject.get());
  }
  // The current editor is static, so it is cleared before the editor handle goes. The idle run
  // then destroys the selector while the application still exists.
  ~ActivationTest() override {
    KVOFrmEditor::SetCurrentEditor(nullptr);
    selector->RequestDelayedDestruction();
    app.RunIdle();
  }
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  // A plain pointer, as the selector goes by delayed destruction, requested in the destructor.
  KVOCommandSelector* selector = new KVOCommandSelector;
  KVOBaseUnknown_var doc{NewFrmPlain()};
  KVOBaseUnknown_var partObject{new KVOObject("FrmTestPart")};
  KVOBaseUnknown_var sketchObject{new KVOObject("FrmTestSketch")};
  // Declared after doc because its initializer uses it; members are built in the order of their
  // declaration.
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(doc.get())};
  KVOPathElement part, sketch;
};

// Goes from the object through its activation interface to the test class behind it. The result is
// borrowed: the handle gives up its reference on return, so the object itself must still be alive.
FrmTestPartActivate* PartActivation(KVOBaseUnknown* object) {
  KVOIUIActivate_var activate(object);
  return KVOImplAs<FrmTestPartActivate>(activate.get());
}
}  // namespace

TEST_F(ActivationTest, ThePartGetsItsWorkshopDefaultCommandAndCallbacksAndDropsThemForItsSketch) {
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), part));
  // The order matters: the object may change the path, the site is asked, the path is set, site
  // and object are activated, the events go out, and only then does the frame load the workshop
  // and start the command.
  EXPECT_EQ(
      (std::vector<std::string>{
          "ChangePathToActivate FrmTestPart", "CanInPlaceActivate FrmTestPart: 1",
          "UI-active path of 2 element(s)", "OnUIActivate FrmTestPart", "UIActivate FrmTestPart",
          "FrmTestPart listens to UIACTIVEOBJECT_CHANGED on layout, UIACTIVEOBJECT_CHANGECOMPLETED on editor",
          "UIACTIVEOBJECT_CHANGED", "UIACTIVEOBJECT_CHANGECOMPLETED", "workshop KVOFrmGeneralWks loaded",
          "default command SelectHeader started"}),
      editor->GetActivationRecord());
  EXPECT_EQ((std::vector<std::string>{"part heard UIACTIVEOBJECT_CHANGED",
                                      "part heard UIACTIVEOBJECT_CHANGECOMPLETED"}),
            Seen())
      << "the events go out after the part's activation, so it hears them";
  // Both sides go through GetImpl(0), so that the objects are compared and not two interface
  // pointers to them.
  EXPECT_EQ(partObject->GetImpl(0), editor->GetUIActiveElement()->GetImpl(0));
  EXPECT_EQ(1, PartActivation(partObject.get())->IsActive());
  ASSERT_NE(nullptr, frame->GetWorkshop());
  EXPECT_EQ("SelectHeader", editor->GetDefaultCommand().str());

  // Seen() piles up over several activations and must be emptied by hand, while the editor's
  // record holds just the latest activation.
  Seen().clear();
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), sketch));
  // The part is fully deactivated, callbacks included, before the sketch is activated. It is
  // therefore no longer listening when the two events go out.
  EXPECT_EQ(
      (std::vector<std::string>{
          "ChangePathToActivate FrmTestSketch", "CanInPlaceActivate FrmTestSketch: 1",
          "UI-active path of 3 element(s)", "OnUIDeactivate FrmTestPart", "UIDeactivate FrmTestPart",
          "FrmTestPart dropped UIACTIVEOBJECT_CHANGED on layout, UIACTIVEOBJECT_CHANGECOMPLETED on editor",
          "OnUIActivate FrmTestSketch", "UIActivate FrmTestSketch", "FrmTestSketch listens to nothing",
          "UIACTIVEOBJECT_CHANGED", "UIACTIVEOBJECT_CHANGECOMPLETED",
          "workshop FrmTestSketchWks: none answers"}),
      editor->GetActivationRecord())
      << "a sketch without a default command starts none";
  EXPECT_EQ((std::vector<std::string>{"site sees FrmTestSketch"}), Seen())
      << "the part's site already sees the new path, and the part no longer hears the events";
  EXPECT_EQ(0, PartActivation(partObject.get())->IsActive());

  // Leaving the sketch: the part comes back with its callbacks; its workshop is still the one shown,
  // the sketch's being none.
  Seen().clear();
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), part));
  // Entries 0 to 2 are the path change, the site's answer and the new path; the sketch's
  // deactivation starts at 3 and the part's UIActivate is at 7.
  const std::vector<std::string>& back = editor->GetActivationRecord();
  EXPECT_EQ("OnUIDeactivate FrmTestSketch", back[3]);
  EXPECT_EQ("UIActivate FrmTestPart", back[7]);
  // The completed event stands directly before the default command, so no workshop line lies
  // between them: the workshop on show was the part's already and is not loaded again.
  EXPECT_EQ("UIACTIVEOBJECT_CHANGECOMPLETED", back[back.size() - 2]);
  EXPECT_EQ("default command SelectHeader started", back.back());
  EXPECT_EQ((std::vector<std::string>{"site sees FrmTestPart", "part heard UIACTIVEOBJECT_CHANGED",
                                      "part heard UIACTIVEOBJECT_CHANGECOMPLETED"}),
            Seen());
}

TEST_F(ActivationTest, TheObjectAlreadyActiveOnlyGetsItsNewPathAndTheEvents) {
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), part));
  // Ends in the same object as the active path but without the document above it, so the path
  // shrinks from 2 elements to 1 while the active object stays.
  KVOPathElement again(partObject.get());
  Seen().clear();
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), again));
  EXPECT_EQ((std::vector<std::string>{"ChangePathToActivate FrmTestPart", "CanInPlaceActivate FrmTestPart: 1",
                                      "UI-active path of 1 element(s)", "UIACTIVEOBJECT_CHANGED",
                                      "UIACTIVEOBJECT_CHANGECOMPLETED"}),
            editor->GetActivationRecord())
      << "neither deactivated nor activated again, and the frame starts nothing";
  EXPECT_EQ(1, editor->GetUIActiveObject().GetSize());
  // Two entries leave no room for a "site sees" line, which a deactivation would have added.
  EXPECT_EQ(2, static_cast<int>(Seen().size())) << "it still hears both events";
}

TEST_F(ActivationTest, ARefusingSiteLeavesTheUIActiveObjectAsItWas) {
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), part));
  FrmTestSite::refuse = true;
  Seen().clear();
  // The sketch's site is asked before anything changes, so the failed call needs no undoing: the
  // path keeps its 2 elements and the part stays active with its callbacks.
  EXPECT_EQ(E_FAIL, frame->ActivateInEditor(editor.get(), sketch));
  EXPECT_EQ(
      (std::vector<std::string>{"ChangePathToActivate FrmTestSketch", "CanInPlaceActivate FrmTestSketch: 0"}),
      editor->GetActivationRecord());
  EXPECT_EQ(2, editor->GetUIActiveObject().GetSize());
  EXPECT_EQ(1, PartActivation(partObject.get())->IsActive());
  EXPECT_TRUE(Seen().empty()) << "no event went out";
}

TEST_F(ActivationTest, AnObjectMayActivateAnotherInItsPlace) {
  KVOBaseUnknown_var container(new KVOObject("FrmTestContainer"));
  FrmTestContainerActivate::part = partObject.get();
  KVOPathElement path(doc.get());
  path.AddChildElement(container.get());
  // Goes to the editor directly, without the frame, since only the choice of the object matters
  // here and not the workshop or command.
  ASSERT_EQ(S_OK, editor->SetUIActiveObject(path));
  FrmTestContainerActivate::part = nullptr;
  EXPECT_EQ(partObject->GetImpl(0), editor->GetUIActiveObject().GetLeafElement()->GetImpl(0));
  EXPECT_EQ(partObject->GetImpl(0), editor->GetUIActiveElement()->GetImpl(0));
  // The container is asked first, under its own name; from the next entry on the record speaks of
  // the part it put in its place.
  EXPECT_EQ("ChangePathToActivate FrmTestContainer", editor->GetActivationRecord()[0]);
  EXPECT_EQ("CanInPlaceActivate FrmTestPart: 1", editor->GetActivationRecord()[1])
      << "the site asked is the one of the object on the path it gave";
}

TEST_F(ActivationTest, APathWithNothingActivableOnlyChangesThePathAndAnEmptyOneDeactivates) {
  KVOBaseUnknown_var plain(NewFrmPlain());
  KVOPathElement path(doc.get());
  path.AddChildElement(plain.get());
  // The plain object brings no activation, so there is nobody to ask or activate. The path and
  // both events still go through, and no workshop is loaded.
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), path));
  EXPECT_EQ((std::vector<std::string>{"UI-active path of 2 element(s)", "UIACTIVEOBJECT_CHANGED",
                                      "UIACTIVEOBJECT_CHANGECOMPLETED"}),
            editor->GetActivationRecord());
  EXPECT_EQ(nullptr, frame->GetWorkshop());
  // Gives the empty path something to deactivate. Setting an empty path succeeds and leaves no
  // UI-active element.
  ASSERT_EQ(S_OK, editor->SetUIActiveObject(part));
  ASSERT_EQ(S_OK, editor->SetUIActiveObject(KVOPathElement()));
  EXPECT_EQ(nullptr, editor->GetUIActiveElement());
  EXPECT_EQ(0, PartActivation(partObject.get())->IsActive());
}

TEST_F(ActivationTest, AnActivationAskedDuringAnotherIsRefused) {
  struct Reentrant : FrmEventLog {
    void Again(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
      // Runs from a callback while the outer SetUIActiveObject is still at work. Had it been
      // accepted, the empty path would have wiped out the part being activated.
      answer = KVOFrmEditor::GetCurrentEditor()->SetUIActiveObject(KVOPathElement());
    }
    // Starts as S_OK, so the E_FAIL expected below can only come from the nested call.
    HRESULT answer = S_OK;
  };
  KVOClassHandle<Reentrant> nested(new Reentrant);
  nested->AddCallback(editor.get(), KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                      KVO_CALLBACK_METHOD(Reentrant::Again));
  ASSERT_EQ(S_OK, editor->SetUIActiveObject(part));
  EXPECT_EQ(E_FAIL, nested->answer);
  // The outer activation finishes undisturbed with its path of 2 elements.
  EXPECT_EQ(2, editor->GetUIActiveObject().GetSize());
}

TEST_F(ActivationTest, ClosingTheEditorDeactivatesDeletesItsWindowsAndTellsTheLayoutLast) {
  KVOClassHandle<FrmEventLog> log(new FrmEventLog);
  // Takes its readings inside the callback, because the test is about what is already done when
  // the layout hears of the closing; after Close() returns the order could no longer be told.
  struct CloseWatch : KVOEventSubscriber {
    void OnClosed(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
      auto* closed = dynamic_cast<KVOFrmEditorNotification*>(n);
      editor = closed ? closed->GetEditor() : nullptr;
      windowsLeft = KVOFrmLayout::GetCurrentLayout()->GetWindowCount();
      active = PartActivation(part)->IsActive();
    }
    KVOFrmEditor* editor = nullptr;
    // Both start at -1, so a callback that never came would not pass for the expected 1 window and
    // inactive part.
    int windowsLeft = -1, active = -1;
    KVOBaseUnknown* part = nullptr;
  };
  KVOClassHandle<CloseWatch> watch(new CloseWatch);
  watch->part = partObject.get();
  watch->AddCallback(layout.get(), KVOFrmEditor::EDITOR_CLOSE_ENDED(),
                     KVO_CALLBACK_METHOD(CloseWatch::OnClosed));
  // A second editor on the same document, with one window of its own, to show that closing takes
  // only what belongs to the closed editor.
  KVOClassHandle<KVOFrmEditor> other(new KVOFrmEditor(doc.get()));
  layout->AddWindow(new KVOFrmNavigGraphicWindow("Mine", editor.get(), partObject.get()));
  layout->AddWindow(new KVOFrmNavigGraphicWindow("Other", other.get()));
  layout->AddWindow(new KVOFrmNavigGraphicWindow("Mine too", editor.get(), partObject.get()));
  ASSERT_EQ(S_OK, editor->SetUIActiveObject(part));
  // Made current explicitly, so that finding the other editor current afterwards shows a change
  // brought about by Close().
  KVOFrmEditor::SetCurrentEditor(editor.get());

  ASSERT_EQ(S_OK, editor->Close());
  EXPECT_EQ(editor.get(), watch->editor);
  EXPECT_EQ(1, watch->windowsLeft) << "its two windows went before the layout heard of it";
  EXPECT_EQ(0, watch->active);
  // Windows are numbered from 1, so this is the single one left of the three.
  EXPECT_EQ("Other", layout->GetWindow(1)->GetName().str());
  EXPECT_EQ(other.get(), KVOFrmEditor::GetCurrentEditor()) << "the window left made its editor current";
  EXPECT_EQ(E_FAIL, editor->Close());
  EXPECT_EQ(E_FAIL, editor->SetUIActiveObject(part)) << "a closed editor activates nothing";
  // Both editors were made on this document; once one is closed, the lookup passes it over and
  // finds the other.
  EXPECT_EQ(other.get(), KVOFrmEditor::GetEditorOfDocument(doc.get())) << "a closed editor is no document's";
}

TEST(KVOExtIUIActivate, TheContextualMenuIsMadeOnceWithItsAnchorAndItemsAddedThereKeepTheirOrder) {
  KVOClassHandle<KVOExtIUIActivate> activate(new KVOExtIUIActivate);
  KVOCmdContainer* menu = activate->GetContextualMenu();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(menu, activate->GetContextualMenu());
  ASSERT_NE(nullptr, menu->GetChild());
  EXPECT_EQ("EditTranslation", menu->GetChild()->GetName().str());
  // Put straight behind the anchor, to show that items added at the anchor later go in before it.
  menu->GetChild()->SetNext(new KVOCmdStarter("Last", 2));
  // Each item names the same anchor yet lands behind those added there earlier: Separator3, then
  // ParentChildren, then UpdateCSOHeader, with Last pushed along behind them. Placing each
  // directly after the anchor would reverse them.
  for (const char* name : {"Separator3", "ParentChildren", "UpdateCSOHeader"})
    ASSERT_EQ(S_OK, menu->AddChild(new KVOCmdStarter(name, 2), "EditTranslation"));
  // An anchor that is not in the menu is no error: the item goes to the end, after Last.
  ASSERT_EQ(S_OK, menu->AddChild(new KVOCmdSeparator("Tail", 2), "NoSuchAnchor"));
  std::vector<std::string> names;
  for (KVOCmdAccess* at = menu->GetChild(); at; at = at->GetNext()) names.push_back(at->GetName().str());
  EXPECT_EQ((std::vector<std::string>{"EditTranslation", "Separator3", "ParentChildren", "UpdateCSOHeader",
                                      "Last", "Tail"}),
            names);
  EXPECT_EQ(E_INVALIDARG, menu->AddChild(nullptr, "EditTranslation"));
}

TEST(KVOExtIUIActivate, DragSourceAndTargetAreHeldAndTheDocumentWeakly) {
  KVOClassHandle<KVOExtIUIActivate> activate(new KVOExtIUIActivate);
  EXPECT_EQ(nullptr, activate->GetDropSource());
  {
    // The only strong handle to the document ends with this block. The activation does not keep
    // the document alive and answers null afterwards instead of a dangling pointer.
    KVOBaseUnknown_var doc(NewFrmPlain());
    activate->SetDocument(doc.get());
    EXPECT_EQ(doc.get(), activate->GetDocument());
  }
  EXPECT_EQ(nullptr, activate->GetDocument()) << "the document went";
  EXPECT_EQ(1, activate->GetGlobalUndo());
}

TEST(KVOExtInPlace3DSite, TheModelMatrixIsTheCurrentEditorsAndTheSiteAcceptsEverything) {
  KVOClassHandle<KVOExtInPlace3DSite> site(new KVOExtInPlace3DSite);
  // Relies on no editor being current, which holds as the tests that set one clear it again.
  EXPECT_TRUE(site->ComputeModelMatrix().IsIdentity()) << "without an editor";
  KVOBaseUnknown_var doc(NewFrmPlain());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(doc.get()));
  editor->SetModelMatrix(KVOMathTransformation::Translation(KVOMathPoint(0, 0, 5)));
  KVOFrmEditor::SetCurrentEditor(editor.get());
  // The site asks the current editor at the time of the call, so the same site that gave the
  // identity now gives the shift of 5 along z.
  EXPECT_DOUBLE_EQ(5, site->ComputeModelMatrix().t.z);
  EXPECT_EQ(1, site->CanDrawBoundingBox());
  // The current editor is static, so it is cleared before the local handle lets the editor go.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  KVOClassHandle<KVOExtInPlaceSite> plain(new KVOExtInPlaceSite);
  // The plain site agrees to each of these calls with 1, so a derived site overrides just the
  // answers it wants to change, as FrmTestSite does to refuse.
  for (int answer : {plain->CanInPlaceActivate(), plain->OnInPlaceActivate(), plain->OnInPlaceDeactivate(),
                     plain->OnUIActivate(), plain->OnUIDeactivate()})
    EXPECT_EQ(1, answer);
}
