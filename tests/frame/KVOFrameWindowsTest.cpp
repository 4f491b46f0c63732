// Windows of the frame as its layout and the user handle them: every deletion through DeleteWindow,
// duplicates, what the user does to a window, the layout's own events; 3D windows and their viewer,
// cameras applied to it; command sets, the command a selector hosts and the dialog engine's look-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOAfrGetEditorFromDocument.h"
#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCommandSelector.h"
#include "KVOCommandSetCmd.h"
#include "KVODiaNoEngine.h"
#include "KVODialog.h"
#include "KVODocument.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrm3DCamera.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOFrmObjectEditor.h"
#include "KVOFrmSelectionSetNotification.h"
#include "KVOGraphNode.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIHideShow.h"
#include "KVOISO.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOIWindowWithGraph.h"
#include "KVOInit.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOPartBuilder.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOViewer.h"

namespace {
// A window class that hears of its own deletion, as an edit window kept by a manager must.
class FrmTestOwnWindow : public KVOFrmWindow {
 public:
  // The vector is borrowed and must outlive the window, since a deletion writes to it, even one
  // that comes from a layout's own end.
  FrmTestOwnWindow(std::vector<std::string>* heard, bool callBase)
      : KVOFrmWindow("Own", nullptr), _heard(heard), _callBase(callBase) {}
  void DeleteWindow() override {
    // The layout is asked for before the base method runs, so the text tells whether the window
    // was still in it when the deletion arrived.
    _heard->push_back(GetLayout() ? "deleted from its layout" : "deleted outside a layout");
    // With callBase false the base is left out, which puts the burden of letting the window go on
    // the layout.
    if (_callBase) KVOFrmWindow::DeleteWindow();
  }

 private:
  std::vector<std::string>* _heard;
  bool _callBase;
};

// Members are built in this order and destroyed in reverse: the editor needs doc to exist, and the
// log and the layout go before the editor and the objects that windows refer to.
struct WindowsTest : ::testing::Test {
  KVOBaseUnknown_var doc{NewFrmPlain()}, shape{NewFrmShape()};
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmObjectEditor(doc.get())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOClassHandle<FrmEventLog> log{new FrmEventLog};
};
}  // namespace

TEST_F(WindowsTest, EveryDeletionRunsDeleteWindowTheUsersCloseFirst) {
  std::vector<std::string> heard;
  for (bool callBase : {true, false}) {
    heard.clear();
    auto* w = new FrmTestOwnWindow(&heard, callBase);
    // The handle keeps the window alive after the layout has let it go, because the checks below
    // still read w and close it a second time.
    KVOBaseUnknown_var held(w);
    // Both events go into one log, so the log also fixes their order: the user's close
    // notification comes before the closed event.
    log->Listen(w, KVOFrmWindow::WindClose);
    log->Listen(w, KVOFrmWindow::ClosedEvent());
    ASSERT_EQ(S_OK, layout->AddWindow(w));
    ASSERT_EQ(S_OK, layout->CloseWindow(w));
    EXPECT_EQ(std::vector<std::string>{"deleted from its layout"}, heard);
    EXPECT_EQ(nullptr, w->GetLayout()) << "the layout lets it go even when its class forgot its base";
    EXPECT_EQ(0, layout->GetWindowCount());
    // The window is no longer in the layout, so closing it again is refused.
    EXPECT_EQ(E_FAIL, layout->CloseWindow(w));
  }
  // The log is not cleared between the two passes, unlike heard, so it holds two lines from the
  // pass that calls the base and the same two from the pass that does not.
  EXPECT_EQ((std::vector<std::string>{"KVODlgWindowCloseNotification", "KVOFrmWindowClosed",
                                      "KVODlgWindowCloseNotification", "KVOFrmWindowClosed"}),
            log->lines);
  heard.clear();
  {
    // This layout is the last thing to go in the block. Nothing closes its window explicitly, so
    // the one entry in heard comes from the layout's destruction.
    KVOClassHandle<KVOFrmLayout> going(new KVOFrmLayout);
    going->AddWindow(new FrmTestOwnWindow(&heard, true));
  }
  EXPECT_EQ(std::vector<std::string>{"deleted from its layout"}, heard)
      << "a layout that goes deletes its windows";
}

TEST_F(WindowsTest, MakingAWindowCurrentIsAnnouncedOnTheLayoutWithTheWindowAsSender) {
  struct Sender : KVOEventSubscriber {
    void On(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData, KVOCallback) {
      // A cast from void* adjusts nothing, so it gives the right pointer as long as the publisher
      // was handed over as a KVOBaseUnknown*.
      senders.push_back(static_cast<KVOBaseUnknown*>(publisher));
    }
    std::vector<KVOBaseUnknown*> senders;
  };
  KVOClassHandle<Sender> sender(new Sender);
  // One subscription on the layout hears of both windows; the publisher argument then tells them
  // apart.
  sender->AddCallback(layout.get(), KVOFrmWindow::WINDOW_ACTIVATED(), KVO_CALLBACK_METHOD(Sender::On));
  auto* one = new KVOFrmNavigGraphicWindow("One", editor.get(), shape.get());
  auto* two = new KVOFrmNavigGraphicWindow("Two", editor.get(), shape.get());
  // Nothing below makes this window current by name, yet it is the first expected sender: adding
  // it to the empty layout is enough.
  layout->AddWindow(one);
  layout->AddWindow(two);
  layout->SetCurrentWindow(two);
  // The repeated call changes nothing and must stay silent: two additions and two calls for the
  // second window give one line for it.
  layout->SetCurrentWindow(two);
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{one, two}), sender->senders) << "once each time it changes";
  EXPECT_EQ(two->GetViewer(), KVOViewer::GetCurrentViewer()) << "its viewer became the current one";
}

TEST_F(WindowsTest, TheUsersActionsOnAWindowGoOutAsTheirNotificationsKind) {
  KVOClassHandle<KVOFrmWindow> w(new KVOFrmWindow("W", editor.get()));
  // These strings serve as the events to listen to, the kinds to send and the expected log, so the
  // order here is also the order checked. The log adds no detail to them, as these notifications
  // are neither of the SO nor of the undo class.
  const char* kinds[] = {KVOFrmWindow::WindClose,   KVOFrmWindow::WindMaximize, KVOFrmWindow::WindMinimize,
                         KVOFrmWindow::WindRestore, KVOFrmWindow::WindSize,     KVOFrmWindow::WindMove};
  for (const char* kind : kinds) log->Listen(w.get(), kind);
  for (const char* kind : kinds) EXPECT_EQ(S_OK, w->SendWindowNotification(kind));
  // A dialog notification that is no window action is refused, and so is a null kind.
  EXPECT_EQ(E_INVALIDARG, w->SendWindowNotification("KVODlgOKNotification"));
  EXPECT_EQ(E_INVALIDARG, w->SendWindowNotification(nullptr));
  EXPECT_EQ(std::vector<std::string>(std::begin(kinds), std::end(kinds)), log->lines);
  // The getter hands out the same object on repeated calls, so a pointer comparison is enough to
  // recognise a notification.
  EXPECT_EQ(w->GetWindSizeNotification(), w->GetWindSizeNotification()) << "one notification of each kind";
  EXPECT_NE(w->GetWindSizeNotification(), w->GetWindMoveNotification());
  EXPECT_TRUE(w->GetWindMoveNotification()->IsAKindOf("KVODlgNotification"));
}

TEST_F(WindowsTest, ADuplicateKeepsTheObjectViewTitleAndImmersionWithATreeOfItsOwn) {
  KVOClassHandle<KVOFrmNavigGraphicWindow> w(
      new KVOFrmNavigGraphicWindow("W", editor.get(), shape.get(), &IID_KVOIUnfoldedGeoVisu, "Unfolded"));
  // Title and immersion are set after construction, so the copy must take the window's present
  // state and not just its construction arguments.
  w->SetBaseName("Part1 : Unfolded");
  w->SetImmersive(1);
  KVOBaseUnknown_var held(w->DuplicateWindow());
  auto* copy = dynamic_cast<KVOFrmNavigGraphicWindow*>(held.get());
  ASSERT_NE(nullptr, copy) << "of the same class";
  EXPECT_EQ("Part1 : Unfolded", copy->GetBaseName().str());
  EXPECT_EQ(1, copy->IsImmersive());
  EXPECT_TRUE(copy->GetVisuIID() == IID_KVOIUnfoldedGeoVisu);
  EXPECT_EQ("Unfolded", copy->GetViewName().str());
  // Handles and interfaces on one object can have different addresses, so identity is compared on
  // GetImpl(0), here and in the tests below.
  EXPECT_EQ(shape->GetImpl(0), copy->GetShownObject()->GetImpl(0));
  EXPECT_EQ(editor.get(), copy->GetEditor());
  // The tree and the viewer must not be shared, or a change made in one window would show in the
  // other.
  EXPECT_NE(w->GetNavigBox(), copy->GetNavigBox());
  EXPECT_NE(w->GetViewer(), copy->GetViewer());
  // The copy stands outside any layout until somebody adds it to one, whatever the source window
  // does.
  EXPECT_EQ(nullptr, copy->GetLayout());
  // A window without tree or viewer can be duplicated too, and the class name shows that the copy
  // is no more than the base class.
  KVOClassHandle<KVOFrmWindow> plain(new KVOFrmWindow("P", editor.get()));
  KVOBaseUnknown_var plainCopy(plain->DuplicateWindow());
  EXPECT_STREQ("KVOFrmWindow", plainCopy->GetImpl(0)->IsA());
}

TEST_F(WindowsTest, TheViewerShowsTheObjectThroughTheWindowsInterfaceAndFollowsItsChange) {
  KVOClassHandle<KVOFrmGraphAnd3DWindow> w(new KVOFrmGraphAnd3DWindow("W", editor.get(), shape.get()));
  ASSERT_NE(nullptr, w->GetViewer()->GetRootRep()) << "a shape shows through KVOI3DGeoVisu by default";
  // Changing the interface makes the viewer look for the visualisation again at once, with no
  // other call in between. FrmTestShape has an extension for KVOI3DGeoVisu alone, so the root rep
  // becomes null.
  w->SetVisuIID(IID_KVOIUnfoldedGeoVisu);
  EXPECT_EQ(nullptr, w->GetViewer()->GetRootRep()) << "the shape has no unfolded visualisation";
  EXPECT_EQ(shape->GetImpl(0), w->GetShownObject()->GetImpl(0)) << "the window is still on it";
  w->SetVisuIID(IID_KVOI3DGeoVisu);
  EXPECT_NE(nullptr, w->GetViewer()->GetRootRep()) << "and shows it again";
  // No object is given here, so the window falls back on the document of its editor, both for the
  // scene and for the root of its tree.
  KVOClassHandle<KVOFrmNavigGraphicWindow> onDocument(new KVOFrmNavigGraphicWindow("D", editor.get()));
  EXPECT_EQ(doc->GetImpl(0), onDocument->GetShownObject()->GetImpl(0));
  EXPECT_EQ(doc->GetImpl(0), onDocument->GetNavigBox()->GetController()->GetRoot()->GetImpl(0));
}

TEST_F(WindowsTest, TheObjectEditorIsAFrameEditorFoundByItsDocumentAndHidesOrShowsASpace) {
  EXPECT_TRUE(editor->IsAKindOf("KVOFrmEditor"));
  EXPECT_EQ(editor.get(), KVOAfrGetEditorFromDocument(doc.get()));
  // An object that no editor was made for has none to find, and a null document gives null as
  // well.
  KVOBaseUnknown_var other(NewFrmPlain());
  EXPECT_EQ(nullptr, KVOAfrGetEditorFromDocument(other.get()));
  EXPECT_EQ(nullptr, KVOAfrGetEditorFromDocument(nullptr));
  // The inner cast picks the editor's KVOIHideShow base, and the outer one hands that base to the
  // handle, which then asks for the interface.
  KVOIHideShow_var space(static_cast<KVOBaseUnknown*>(static_cast<KVOIHideShow*>(editor.get())));
  ASSERT_TRUE(!!space);
  EXPECT_EQ(0, space->GetSpaceState());
  // The state starts at 0, swapping takes it to 1, and SetSpace(0) brings it back whatever it was.
  space->SwapSpace();
  EXPECT_EQ(1, space->GetSpaceState());
  space->SetSpace(0);
  EXPECT_EQ(0, space->GetSpaceState());
  EXPECT_NE(nullptr, editor->GetBackgroundISO());
  // Both are cast to the common base so that the two pointers can be compared.
  EXPECT_NE(static_cast<KVOSO*>(editor->GetBackgroundISO()), static_cast<KVOSO*>(editor->GetFurtiveISO()));
}

TEST_F(WindowsTest, ASelectionSetActivatedGoesOutOnTheLayoutWithItsPaths) {
  struct Paths : KVOEventSubscriber {
    void On(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
      // A notification of another class leaves sizes empty, so the test fails on its expectation
      // and not on a null pointer.
      auto* set = dynamic_cast<KVOFrmSelectionSetNotification*>(n);
      if (set) sizes.push_back(static_cast<int>(set->GetPaths().size()));
      if (set) from = set->GetEditor();
    }
    std::vector<int> sizes;
    KVOFrmEditor* from = nullptr;
  };
  KVOClassHandle<Paths> paths(new Paths);
  paths->AddCallback(layout.get(), KVOFrmEditor::SELECTIONSET_ACTIVATED(), KVO_CALLBACK_METHOD(Paths::On));
  // The editor is given no layout. It finds the one the fixture made, so the subscription on that
  // layout hears the call. The two paths give the size 2 expected below.
  ASSERT_EQ(S_OK, editor->ActivateSelectionSet({KVOPathElement(shape.get()), KVOPathElement(doc.get())}));
  EXPECT_EQ(std::vector<int>{2}, paths->sizes);
  EXPECT_EQ(editor.get(), paths->from);
  // Assigning an empty handle lets the fixture's layout go, so the next activation has nowhere to
  // announce itself and fails.
  layout = KVOClassHandle<KVOFrmLayout>();
  EXPECT_EQ(E_FAIL, editor->ActivateSelectionSet({})) << "without a layout";
}

TEST_F(WindowsTest, ATreeTakesAndDropsRootsBesideItsFirstComparedByTheObjectTheyStandFor) {
  KVOClassHandle<KVOFrmNavigGraphicWindow> w(new KVOFrmNavigGraphicWindow("W", editor.get(), shape.get()));
  KVONavigBox* box = w->GetNavigBox();
  KVOBaseUnknown_var extra(NewFrmPlain());
  // The shape given to the constructor stays the first root; the new one is added behind it.
  ASSERT_EQ(S_OK, box->AddRoot(extra.get()));
  EXPECT_EQ(E_INVALIDARG, box->AddRoot(nullptr));
  std::vector<KVOBaseUnknown_var> roots = box->GetAllRoots();
  ASSERT_EQ(2u, roots.size());
  EXPECT_EQ(shape->GetImpl(0), roots[0]->GetImpl(0));
  EXPECT_EQ(2, box->GetController()->GetRootCount());
  // The controller numbers its roots from 1, while the vector above counts from 0: root node 2 is
  // roots[1], the added object.
  ASSERT_NE(nullptr, box->GetController()->GetRootNode(2));
  // Drops the handles held on the roots before one of them is taken out of the tree.
  roots.clear();
  KVOBaseUnknown_var stranger(NewFrmPlain());
  // An object that was not added as a root is refused with E_FAIL, as is null, whereas adding null
  // gave E_INVALIDARG.
  EXPECT_EQ(E_FAIL, box->RemoveRoot(stranger.get()));
  EXPECT_EQ(E_FAIL, box->RemoveRoot(nullptr));
  ASSERT_EQ(S_OK, box->RemoveRoot(extra.get()));
  EXPECT_EQ(1, box->GetController()->GetRootCount());
  EXPECT_EQ(nullptr, box->GetController()->GetRootNode(2)) << "its nodes went with it";
  EXPECT_EQ(shape->GetImpl(0), box->GetController()->GetRoot(1)->GetImpl(0));
  // Rebuilding must not bring the removed root back, so the list of roots itself has to have
  // changed and not just the nodes on show.
  box->GetController()->Rebuild();
  EXPECT_EQ(1, box->GetController()->GetRootCount());
}

TEST_F(WindowsTest, TheComparisonWindowGivesTheTreeOfItsComparedObjectAsItsGraph) {
  KVOBaseUnknown_var counterpart(NewFrmPlain());
  KVOClassHandle<KVOUdfComparisonWindow> cmp(
      new KVOUdfComparisonWindow("Cmp", editor.get(), shape.get(), counterpart.get()));
  // The window is passed as a KVOFrmWindow, and the handle finds the graph interface from there.
  KVOIWindowWithGraph_var graph(static_cast<KVOFrmWindow*>(cmp.get()));
  ASSERT_TRUE(!!graph);
  // Tree 0 is the one of the compared object, so the counterpart's tree is not what the interface
  // gives.
  EXPECT_EQ(cmp->GetNavigBox(0), graph->GetGraph());
  KVOClassHandle<KVOFrmWindow> plain(new KVOFrmWindow("P", editor.get()));
  // A plain window does not give the interface, so the handle stays empty and callers have to test
  // it before use.
  EXPECT_TRUE(!KVOIWindowWithGraph_var(plain.get()));
}

namespace {
// The first field is what the camera is set to; the other three are what the viewpoint must then
// say.
struct CameraCase {
  int type;
  int viewpointType;
  float angle, zoom;
};
}  // namespace

TEST(KVOFrm3DCamera, AppliedToAViewerItPlacesItsMainViewpoint) {
  // Both cases set angle 45 and zoom 3, but a projection takes just the value that concerns it.
  // Conic gives angle 45 and leaves the zoom at 1; parallel gives zoom 3 and leaves the angle at
  // 30.
  const CameraCase cases[] = {{KVOFrm3DCamera::Conic, KVO3DViewpoint::Conic, 45.f, 1.f},
                              {KVOFrm3DCamera::Parallel, KVO3DViewpoint::Parallel, 30.f, 3.f}};
  for (const CameraCase& c : cases) {
    KVOClassHandle<KVOFrm3DCamera> camera(
        new KVOFrm3DCamera("Cam", KVOMathPoint(0, 0, 0), KVOMathPoint(0, 0, -1), KVOMathPoint(0, 1, 0)));
    EXPECT_EQ(KVOFrm3DCamera::Conic, camera->GetProjectionType()) << "it starts conic";
    // The constructor takes a direction and not a target: origin (0, 0, 0) plus direction (0, 0,
    // -1) gives this point.
    EXPECT_TRUE(camera->GetTarget() == KVOMathPoint(0, 0, -1)) << "one unit ahead";
    camera->SetType(c.type);
    // A type outside the known ones is ignored, so the type set on the line above must survive to
    // the viewpoint.
    camera->SetType(7);
    camera->SetAngle(45);
    camera->SetZoom(3);
    // Once origin and target are both set, the sight direction follows from them: from z 500 to z
    // 0 is (0, 0, -500), which has the unit direction z -1 expected below.
    camera->SetOrigin(KVOMathPoint(0, 0, 500));
    camera->SetTarget(KVOMathPoint(0, 0, 0));
    KVOViewer viewer("V");
    KVOICamera_var asCamera(static_cast<KVOICamera*>(camera.get()));
    ASSERT_EQ(S_OK, asCamera->ApplyCameraToViewer(&viewer));
    const KVO3DViewpoint& view = viewer.GetMainViewpoint();
    EXPECT_EQ(c.viewpointType, view.GetProjectionType()) << "camera type " << c.type;
    EXPECT_FLOAT_EQ(c.angle, view.GetAngle());
    EXPECT_FLOAT_EQ(c.zoom, view.GetZoom());
    EXPECT_FLOAT_EQ(500, view.GetOrigin().z);
    EXPECT_FLOAT_EQ(-1, view.GetSightDirection().z);
    EXPECT_FLOAT_EQ(1, view.GetUpDirection().y);
    EXPECT_FLOAT_EQ(0, view.GetTarget().z);
    // A null viewer is refused before anything is written to it.
    EXPECT_EQ(E_INVALIDARG, asCamera->ApplyCameraToViewer(nullptr));
  }
}

TEST(KVOFrm3DCamera, AReframingCameraFramesWhatTheViewerShowsAndAnEmptyViewerKeepsItsPlacement) {
  KVOClassHandle<KVOFrm3DCamera> camera(
      new KVOFrm3DCamera("Cam", KVOMathPoint(0, 0, 100), KVOMathPoint(0, 0, -1), KVOMathPoint(0, 1, 0)));
  // The reframing option is a second interface, reached from the same camera object.
  KVOIReframeCamera_var reframe(static_cast<KVOICamera*>(camera.get()));
  ASSERT_TRUE(!!reframe);
  // From here on the camera fits its placement to the bounds of what the viewer shows, if there is
  // something it can fit to.
  reframe->SetReframe(1);
  EXPECT_EQ(1, reframe->GetReframe());
  // This viewer has no root, so there are no bounds and the camera's own origin at z 100 is used.
  KVOViewer empty("Empty");
  camera->ApplyCameraToViewer(&empty);
  EXPECT_FLOAT_EQ(100, empty.GetMainViewpoint().GetOrigin().z) << "nothing shown: its own placement";
  KVOBaseUnknown_var shape(NewFrmShape());
  KVOViewer viewer("V");
  viewer.SetRoot(shape.get(), IID_KVOI3DGeoVisu);
  ASSERT_NE(nullptr, viewer.GetRootRep());
  const float center[3] = {1, 2, 3};
  // Infinite bounds have no size to step back by, so the camera treats them like an empty viewer
  // and keeps z 100.
  KVO3DBoundingSphere infinite;
  infinite.SetInfinite();
  viewer.GetRootRep()->SetBoundingElement(infinite);
  camera->ApplyCameraToViewer(&viewer);
  EXPECT_FLOAT_EQ(100, viewer.GetMainViewpoint().GetOrigin().z) << "infinite bounds are never fitted to";
  // Finite bounds replace the infinite ones. The target becomes the centre (1, 2, 3). The diameter
  // is 2 * 5 = 10 and the sight is along -z, so the origin lies at z 3 + 10 = 13.
  viewer.GetRootRep()->SetBoundingElement(KVO3DBoundingSphere(center, 5));
  camera->ApplyCameraToViewer(&viewer);
  const KVO3DViewpoint& view = viewer.GetMainViewpoint();
  EXPECT_FLOAT_EQ(3, view.GetTarget().z);
  EXPECT_FLOAT_EQ(2, view.GetTarget().y);
  EXPECT_FLOAT_EQ(13, view.GetOrigin().z) << "back along the sight by the diameter";
}

TEST(KVOCommandSetCmd, PushesAndPopsNamedSetsOnItsEditorAndEndsItself) {
  KVOApplication app;
  KVOBaseUnknown_var doc(NewFrmPlain());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(doc.get()));
  struct Case {
    // A null editor here means the command is given none; the sets are still read from the editor
    // of the test.
    KVOFrmEditor* editor;
    const char* name;
    int action;
    HRESULT result;
    // The sets the editor must hold after the command, oldest first.
    std::vector<std::string> sets;
  };
  // The cases share one editor and build on each other, so their order matters. The third takes
  // out the older set from under the newer one: a pop goes by name and not by position. The last
  // three fail and must leave the sets as they were.
  const Case cases[] = {
      {editor.get(), "PartComparisonTopic", KVOCommandSetCmd::Push, S_OK, {"PartComparisonTopic"}},
      {editor.get(), "Other", KVOCommandSetCmd::Push, S_OK, {"PartComparisonTopic", "Other"}},
      {editor.get(), "PartComparisonTopic", KVOCommandSetCmd::Pop, S_OK, {"Other"}},
      {editor.get(), "PartComparisonTopic", KVOCommandSetCmd::Pop, E_FAIL, {"Other"}},
      {editor.get(), "Other", 2, E_INVALIDARG, {"Other"}},
      {nullptr, "Other", KVOCommandSetCmd::Pop, E_INVALIDARG, {"Other"}},
  };
  for (const Case& c : cases) {
    // The command does its work while it is constructed, so the result can be read straight away
    // without starting it.
    auto* command = new KVOCommandSetCmd(c.editor, c.name, c.action, nullptr);
    EXPECT_EQ(c.result, command->GetResult()) << c.name << " " << c.action;
    // The command has asked for its own destruction even when it failed. Since that is delayed, it
    // can still be read here, and nobody else has to delete it.
    EXPECT_EQ(1, command->IsDestructionRequested());
    std::vector<std::string> sets;
    for (const KVOString& s : editor->GetCommandSets()) sets.push_back(s.str());
    EXPECT_EQ(c.sets, sets) << c.name << " " << c.action;
  }
  // Gives the requested destructions their turn while the application still exists.
  app.RunIdle();
}

TEST(KVOCommandSelector, TheSelectorOfACommandIsTheFirstUpItsFathersAndItsEndIsAnnounced) {
  KVOApplication app;
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOClassHandle<FrmEventLog> log(new FrmEventLog);
  // The event is declared by the editor class but announced on the layout.
  log->Listen(layout.get(), KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END());
  auto* selector = new KVOCommandSelector;
  // From here on this selector is the one the layout takes its current command from.
  KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  auto* inner = new KVOCommandSelector(KVOString("Inner"), selector);
  // This command has no father, yet its selector is found once it has been started.
  auto* command = new KVOCommand(nullptr, "Running", KVOCommandModeExclusive);
  // The father chain is nested, inner, selector. The look-up stops at inner, the first selector on
  // the way up, and does not go on to the outer one.
  auto* nested = new KVOCommand(inner, "Nested");
  ASSERT_EQ(S_OK, selector->StartCommand(command));
  EXPECT_EQ(command, KVOFrmLayout::GetCurrentCommand());
  EXPECT_EQ(selector, KVOCommandSelector::GetCommandSelectorInstance(command, 0));
  EXPECT_EQ(inner, KVOCommandSelector::GetCommandSelectorInstance(nested, 0));
  // A selector is not its own answer: the search begins at its father, and this one has none.
  EXPECT_EQ(nullptr, KVOCommandSelector::GetCommandSelectorInstance(selector, 0));
  EXPECT_EQ(nullptr, KVOCommandSelector::GetCommandSelectorInstance(nullptr, 0));
  // The same start and end on the inner selector must not reach the layout, which follows the
  // default selector.
  inner->StartCommand(nested);
  inner->EndCommand(nested);
  EXPECT_TRUE(log->lines.empty()) << "another selector's command is not the layout's";
  selector->EndCommand(command);
  EXPECT_EQ(std::vector<std::string>{"KVOFRM_CURRENT_COMMAND_END"}, log->lines);
  EXPECT_EQ(nullptr, KVOFrmLayout::GetCurrentCommand());
  // Both are destroyed at idle time, so neither goes while a call on it may still be running.
  command->RequestDelayedDestruction();
  selector->RequestDelayedDestruction();
  app.RunIdle();
}

TEST(KVODiaNoEngine, TheEngineOfTheCurrentEditorAnswersAndSaysWhenItReplays) {
  // Without a current editor there is no engine, so callers must be ready for null.
  EXPECT_EQ(nullptr, KVODiaNoEngine::GetNoEngine());
  KVOBaseUnknown_var doc(NewFrmPlain());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(doc.get()));
  KVOFrmEditor::SetCurrentEditor(editor.get());
  ASSERT_EQ(editor->GetNoEngine(), KVODiaNoEngine::GetNoEngine());
  EXPECT_EQ(0, KVODiaNoEngine::GetNoEngine()->GetUndoRedoMode());
  // The current editor is shared by the whole process, so it is cleared before the handle lets
  // this one go; a later test would otherwise find it.
  KVOFrmEditor::SetCurrentEditor(nullptr);
}

namespace {
// What the initialisation of a new document of a kind no library extends here sees of the frame.
class FrmTestProcessInit : public KVOInit {
  KVO_DECLARE_CLASS
 public:
  void Init(int) override {
    // With no current command the look-up gets null and answers null, so the name recorded is "-".
    KVOCommand* current = KVOFrmLayout::GetCurrentCommand();
    KVOCommandSelector* selector = KVOCommandSelector::GetCommandSelectorInstance(current, 0);
    KVOCommand* activated = selector ? selector->GetActivatedCommand() : nullptr;
    made.push_back(activated ? activated->GetName().str() : "-");
  }
  KVOBaseUnknown* GetRootContainer(const char*) override { return nullptr; }
  // Static, because the extension object is made by the framework and the test has no pointer to
  // it.
  static std::vector<std::string> made;
};
std::vector<std::string> FrmTestProcessInit::made;
}  // namespace

KVO_IMPLEMENT_EXTENSION(FrmTestProcessInit, DataExtension, KVOBaseUnknown, "KVOProcess")
KVO_BOA(KVOInit, FrmTestProcessInit)

TEST(KVOApplicationFrame, ANewDocumentIsMadeUnderTheCreatingCommandWhichThenEnds) {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  // The names outlive a test, so those left by documents of this kind made earlier are dropped
  // first.
  FrmTestProcessInit::made.clear();
  KVODocument* doc = nullptr;
  // No default selector has been set in this test yet, which is the case that must record "-".
  ASSERT_EQ(S_OK, frame->NewDocument("KVOProcess", KVOApplicationFrame::NewPartCommand, &doc));
  // The caller owns a reference to the new document and gives it back at once, as the test needs
  // just the trace of its initialisation.
  doc->Release();
  auto* selector = new KVOCommandSelector;
  KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  // An exclusive command is already running, so the test can show that the creating command comes
  // on top of it and leaves it active.
  auto* running = new KVOCommand(nullptr, "Running", KVOCommandModeExclusive);
  selector->StartCommand(running);
  ASSERT_EQ(S_OK, frame->NewDocument("KVOProcess", KVOApplicationFrame::NewPartCommand, &doc));
  doc->Release();
  // An unknown kind is refused and initialises nothing: three calls leave two names.
  EXPECT_EQ(E_INVALIDARG, frame->NewDocument("NoSuchKind", KVOApplicationFrame::NewPartCommand, &doc));
  EXPECT_EQ((std::vector<std::string>{"-", "NewPartAndSketch"}), FrmTestProcessInit::made)
      << "without a selector the document is made all the same";
  EXPECT_EQ(running, selector->GetActivatedCommand()) << "the creating command ended";
  EXPECT_EQ(1, running->IsActive()) << "and deactivated nothing";
  running->RequestDelayedDestruction();
  selector->RequestDelayedDestruction();
  app.RunIdle();
}

TEST(KVOApplicationFrame, TheApplicationDocumentIsAWindowUnderTheMainWindow) {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  ASSERT_NE(nullptr, frame->GetApplicationDocument());
  EXPECT_EQ(frame->GetMainWindow(), frame->GetApplicationDocument()->GetParent());
}

namespace {
// How many nodes of each depth the tree shows, the roots at 0.
std::vector<int> NodesByDepth(KVONavigController* tree) {
  std::vector<int> counts;
  std::vector<KVONavigInstance*> level;
  // Root nodes and children are both numbered from 1.
  for (int i = 1; i <= tree->GetRootCount(); ++i) level.push_back(tree->GetRootNode(i));
  // Walks the tree one level at a time: the size of the level is recorded, then its children
  // become the next level. A root with three childless children gives {1, 3}. The loop stops at an
  // empty level, so the result has no zero at its end and is empty for a tree without roots.
  while (!level.empty()) {
    counts.push_back(static_cast<int>(level.size()));
    std::vector<KVONavigInstance*> next;
    for (KVONavigInstance* node : level)
      for (int i = 1; i <= node->GetChildCount(); ++i) next.push_back(node->GetChild(i));
    level = next;
  }
  return counts;
}
}  // namespace

// The three construction options: whether the window has its tree, whether the tree is drawn over the
// scene, and how many levels the tree opens.
TEST_F(WindowsTest, TheOptionsSayWhetherTheTreeIsThereOverTheSceneAndHowFarItOpens) {
  KVOClassHandle<KVODocument> sample;
  // Attach takes over the reference that BuildSample hands out, so the handle releases it at the
  // end.
  sample.Attach(KVOPartBuilder::BuildSample());
  KVOBaseUnknown* part = static_cast<KVOIProviders*>(sample.get());
  // The last three arguments are the tree, the immersion and the levels. With -1 the tree opens
  // fully, and this window is the measure for the others.
  KVOClassHandle<KVOFrmNavigGraphicWindow> open(
      new KVOFrmNavigGraphicWindow("All", editor.get(), part, nullptr, "", 1, 0, -1));
  const std::vector<int> all = NodesByDepth(open->GetNavigBox()->GetController());
  // Four depths are needed for two reasons: opening two levels, which shows three depths, must
  // differ from opening them all, and the ranges cut from this vector must stay inside it.
  ASSERT_GE(all.size(), 4u) << "a tree deep enough to close";
  EXPECT_EQ(0, open->IsImmersive());

  struct Case {
    int levels;
    std::size_t depths;  // how many depths show nodes
  };
  // The roots are always shown, so n levels give n + 1 depths: 0 gives 1 and 2 gives 3. A negative
  // number opens everything, and one beyond the depth of the tree stops at its end.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, all.size()}, {-7, all.size()}, {99, all.size()}};
  for (const Case& c : cases) {
    KVOClassHandle<KVOFrmNavigGraphicWindow> w(
        new KVOFrmNavigGraphicWindow("W", editor.get(), part, nullptr, "", 1, 0, c.levels));
    const std::vector<int> shown = NodesByDepth(w->GetNavigBox()->GetController());
    // The shown counts must be the first part of the full ones, so a level that opens must open
    // whole.
    EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + static_cast<long>(c.depths)), shown) << c.levels;
  }

  KVOClassHandle<KVOFrmNavigGraphicWindow> bare(
      new KVOFrmNavigGraphicWindow("Bare", editor.get(), part, nullptr, "", 0, 1, 2));
  EXPECT_EQ(nullptr, bare->GetNavigBox()) << "no tree";
  EXPECT_EQ(part->GetImpl(0), bare->GetShownObject()->GetImpl(0)) << "the scene is on the part all the same";
  EXPECT_EQ(1, bare->IsImmersive());
  KVOBaseUnknown_var copied(bare->DuplicateWindow());
  auto* copy = dynamic_cast<KVOFrmNavigGraphicWindow*>(copied.get());
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(nullptr, copy->GetNavigBox());
  // The number of levels is kept and copied even though this window has no tree to open.
  EXPECT_EQ(2, copy->GetOpenLevels());
  KVOClassHandle<KVOFrmNavigGraphicWindow> closed(
      new KVOFrmNavigGraphicWindow("Closed", editor.get(), part, nullptr, "", 1, 0, 1));
  KVOBaseUnknown_var closedCopy(closed->DuplicateWindow());
  // One level means two depths, and the copy builds a new tree, so the option has to travel with
  // it.
  EXPECT_EQ(
      (std::vector<int>(all.begin(), all.begin() + 2)),
      NodesByDepth(dynamic_cast<KVOFrmNavigGraphicWindow*>(closedCopy.get())->GetNavigBox()->GetController()))
      << "a duplicate opens as far";
}
