// The edit window of a part: its title, the two ways it is made and how each shows its object, the
// window-state events it republishes, its duplicate, and what it tells a window manager when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KVO3DViewpoint.h"
#include "KVOApplication.h"
#include "KVOCommandSelector.h"
#include "KVODocument.h"
#include "KVOEditWindowFrame.h"
#include "KVOEventSubscriber.h"
#include "KVOFrm3DCamera.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMfViewCusto.h"
#include "KVOIMfViewManager.h"
#include "KVOIPersistentCamera.h"
#include "KVOISO.h"
#include "KVOISpecObject.h"
#include "KVOMfViewDefs.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOViewer.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
// Every test builds a Frame, which supplies the document, the editor and the layout, then makes a
// window in one of two constructor forms and hands it to Show before asserting on it. The
// document-edit form is given the editor; the manager form is given a window manager, which may be
// null, and a view name. What a window displays is read back from the attachments of its main 3D
// viewpoint. What it announces is read from a listener subscribed on the layout. Table rows run
// under SCOPED_TRACE, so a failure names its row.
const char* const kSecondView = KVOEditWindowFrame::kSecondView;

KVOBaseUnknown_var Var(KVOSpecFeature* f) {
  return KVOTestVar(f);
}

// Inherits the base constructors, so a test can name a document kind such as "KVOShape" or take
// the default.
struct Frame : KVOEditWindowFrame {
  using KVOEditWindowFrame::KVOEditWindowFrame;
  // The name the title starts with: the document's display name without its kind.
  std::string PartName() const {
    std::string name = b.Document()->GetDisplayName();
    // Cuts at the last dot, so "A.B.KVOPart" gives "A.B". Without a dot rfind answers npos and
    // substr returns the whole name.
    return name.substr(0, name.rfind('.'));
  }
  // Makes the document-edit form. The interface identifier is the one thing a caller can vary: the
  // view name stays MfDefault3DView even in the rows called "another view".
  KVOWoxGraphAnd3DWindow* EditWindow(const IID& iid = IID_KVOI3DGeoVisu) {
    return Show(new KVOWoxGraphAnd3DWindow("KVOFrmWindow", Var(b.Part()), editor.get(),
                                           KVOUnicodeString(MfDefault3DView), iid));
  }
};

// Gives one identifier per attachment, in attachment order, so an object attached twice appears
// twice and an empty list means the viewpoint does not show it. Implementations are compared
// rather than the pointers themselves, because one object can be reached through different
// interface pointers.
std::vector<IID> ShownThrough(KVOWoxGraphAnd3DWindow* window, KVOBaseUnknown* object) {
  std::vector<IID> iids;
  for (const KVO3DViewpoint::Attachment& a : window->GetViewer()->GetMain3DViewpoint()->GetAttachments())
    if (a.object->GetImpl() == object->GetImpl()) iids.push_back(a.iid);
  return iids;
}

// Hears the six window events on the layout: which came, and from whom.
class Listener : public KVOEventSubscriber {
 public:
  // Subscribes on the layout rather than on a window, which is why Heard also has to record who
  // sent the event.
  explicit Listener(KVOFrmLayout* layout) {
    for (KVOCallbackEvent event :
         {KVOWoxGraphAnd3DWindow::WOX_WINDOW_CLOSED(), KVOWoxGraphAnd3DWindow::WOX_WINDOW_MAXIMIZED(),
          KVOWoxGraphAnd3DWindow::WOX_WINDOW_MINIMIZED(), KVOWoxGraphAnd3DWindow::WOX_WINDOW_RESTORED(),
          KVOWoxGraphAnd3DWindow::WOX_WINDOW_RESIZED(), KVOWoxGraphAnd3DWindow::WOX_WINDOW_MOVED()})
      AddCallback(layout, event, KVO_CALLBACK_METHOD(Listener::Heard));
  }
  void Heard(KVOCallbackEvent event, void* sender, KVONotification* notification, KVOSubscriberData,
             KVOCallback) {
    // Both lists grow in the same call, so heard[i] and senders[i] describe one event. A test that
    // clears one has to clear the other.
    heard.push_back(event);
    senders.push_back(sender);
    EXPECT_EQ(nullptr, notification);
  }
  std::vector<std::string> heard;
  std::vector<void*> senders;
};
}  // namespace

TEST(KVOWoxGraphAnd3DWindow, TheTitleIsThePartNameThenTheViewsDisplayName) {
  // "%" stands for the document's name without its kind.
  struct Case {
    const char* name;
    const char* kind;
    // Makes the window on an object of the test's own, which is released before the title is
    // rebuilt.
    bool objectGone;
    const char* view;
    // Passed on to UpdateViewNames. With 1 the base name stays the constructor's "KVOFrmWindow",
    // while the view name and display name still change.
    int keepTitle;
    const char* title;
    const char* displayName;
  } cases[] = {
      {"a part", "KVOPart", false, MfDefault3DView, 0, "% : 3D View", "3D View"},
      {"a shape", "KVOShape", false, MfDefault3DView, 0, "% : 3D View", "3D View"},
      {"another view", "KVOPart", false, kSecondView, 0, "% : Second", "Second"},
      {"the object gone", "KVOPart", true, MfDefault3DView, 0, " : 3D View", "3D View"},
      {"a view without information keeps the older text", "KVOPart", false, "KVOTestPlainView", 0,
       "% : 3D View", "3D View"},
      {"the title kept", "KVOPart", false, kSecondView, 1, "KVOFrmWindow", "Second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f(c.kind);
    KVOClassHandle<KVOObject> gone(new KVOObject("KVOTestGone"));
    KVOWoxGraphAnd3DWindow* window =
        c.objectGone ? f.Show(new KVOWoxGraphAnd3DWindow("KVOFrmWindow", KVOBaseUnknown_var(gone.get()),
                                                         f.editor.get(), KVOUnicodeString(MfDefault3DView),
                                                         IID_KVOI3DGeoVisu))
                     : f.EditWindow();
    // Drops the test's handle before UpdateViewNames, so the title has to be built without the
    // object: the part before the colon is then empty, giving " : 3D View". In the other rows the
    // window was never given this object.
    gone = KVOClassHandle<KVOObject>();
    // The constructor has already set the display name. This is the older text that the row with
    // "KVOTestPlainView" expects to survive the update.
    EXPECT_EQ(KVOUnicodeString("3D View"), window->GetDisplayName());
    window->UpdateViewNames(c.view, c.keepTitle);
    std::string title = c.title;
    // With a document shown as "Part1.KVOPart", "% : Second" becomes "Part1 : Second". Titles
    // without the mark are compared as they stand.
    if (auto at = title.find('%'); at != std::string::npos) title.replace(at, 1, f.PartName());
    EXPECT_EQ(title, window->GetBaseName().str());
    EXPECT_EQ(KVOUnicodeString(c.view), window->GetViewName());
    EXPECT_EQ(KVOUnicodeString(c.displayName), window->GetDisplayName());
    // The identifier stays that of the view the window was made for.
    EXPECT_EQ(IID_KVOI3DGeoVisu, window->GetVisuIID());
  }
}

TEST(KVOWoxGraphAnd3DWindow, OnlyTheManagerFormShowsTheObjectAgainThroughItsViewAndThe3DGeometry) {
  struct Case {
    const char* name;
    bool managerForm;
    IID iid;
    // The complete list expected, so an additional attachment of the part fails the row just as a
    // missing one does.
    std::vector<IID> shownThrough;
  } cases[] = {
      {"document edit, the 3D geometry", false, IID_KVOI3DGeoVisu, {IID_KVOI3DGeoVisu}},
      {"document edit, another view", false, IID_KVOIMfViewCusto, {}},
      {"manager, the 3D geometry", true, IID_KVOI3DGeoVisu, {IID_KVOI3DGeoVisu}},
      {"manager, another view", true, IID_KVOIMfViewCusto, {IID_KVOI3DGeoVisu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    KVOWoxGraphAnd3DWindow* window =
        c.managerForm
            ? f.Show(new KVOWoxGraphAnd3DWindow(NULL_var, Var(f.b.Part()), "Second", c.iid, kSecondView))
            : f.EditWindow(c.iid);
    // The manager form receives no editor argument, yet has to end up with the frame's editor.
    EXPECT_EQ(f.editor.get(), window->GetEditor());
    // In the row "manager, another view" the part is attached through IID_KVOI3DGeoVisu, but the
    // window must still answer IID_KVOIMfViewCusto: showing the object again does not change the
    // identifier.
    EXPECT_EQ(c.iid, window->GetVisuIID());
    EXPECT_EQ(c.shownThrough, ShownThrough(window, Var(f.b.Part()).get()));
    EXPECT_EQ(Var(f.b.Part()).get(), window->GetObject().get());
  }
}

TEST(KVOWoxGraphAnd3DWindow, WhatTheUserDoesToTheWindowGoesOutAsItsEventOnTheLayout) {
  struct Case {
    const char* kind;
    // Spelled out rather than taken from the static accessors. Listener subscribes through those
    // accessors and would follow a changed name, whereas this text would not match.
    KVOCallbackEvent event;
  } cases[] = {
      {KVOFrmWindow::WindClose, "KVOWoxGraphAnd3DWindowWOX_WINDOW_CLOSEDEvt"},
      {KVOFrmWindow::WindMaximize, "KVOWoxGraphAnd3DWindowWOX_WINDOW_MAXIMIZEDEvt"},
      {KVOFrmWindow::WindMinimize, "KVOWoxGraphAnd3DWindowWOX_WINDOW_MINIMIZEDEvt"},
      {KVOFrmWindow::WindRestore, "KVOWoxGraphAnd3DWindowWOX_WINDOW_RESTOREDEvt"},
      {KVOFrmWindow::WindSize, "KVOWoxGraphAnd3DWindowWOX_WINDOW_RESIZEDEvt"},
      {KVOFrmWindow::WindMove, "KVOWoxGraphAnd3DWindowWOX_WINDOW_MOVEDEvt"},
  };
  Frame f;
  KVOWoxGraphAnd3DWindow* window = f.EditWindow();
  KVOClassHandle<Listener> listener(new Listener(f.layout.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // One window and one listener serve all the rows, so what the previous row left has to go
    // before the next notification.
    listener->heard.clear();
    listener->senders.clear();
    ASSERT_EQ(S_OK, window->SendWindowNotification(c.kind));
    EXPECT_EQ(std::vector<std::string>{c.event}, listener->heard);
    // The sender is kept as a void pointer, so the window is first converted to KVOBaseUnknown*. A
    // different base of the same object could have another address and the comparison would fail.
    EXPECT_EQ(std::vector<void*>{static_cast<KVOBaseUnknown*>(window)}, listener->senders);
  }
  // The user closes it: its close event goes out once.
  listener->heard.clear();
  // The WindClose notification in the first row announced a close but left the window usable for
  // the later rows. This call goes through the layout and closes it for real, so the list must
  // hold one event, not two.
  f.layout->CloseWindow(window);
  EXPECT_EQ(std::vector<std::string>{KVOWoxGraphAnd3DWindow::WOX_WINDOW_CLOSED()}, listener->heard);
}

TEST(KVOWoxGraphAnd3DWindow, ADuplicateShowsTheSameViewAsItsOriginal) {
  for (bool managerForm : {false, true}) {
    SCOPED_TRACE(managerForm ? "manager form" : "document-edit form");
    Frame f;
    KVOIWoxWindowManager* raw = nullptr;
    // A real manager, where other tests pass NULL_var, so that comparing GetWindowManager on both
    // windows can reveal a manager the copy failed to take over.
    ASSERT_EQ(S_OK, KVOZukPrivateServicesAccess::GetWindowManager(raw));
    KVOIWoxWindowManager_var manager;
    manager.Attach(raw);
    KVOWoxGraphAnd3DWindow* window =
        managerForm ? f.Show(new KVOWoxGraphAnd3DWindow(manager, Var(f.b.Part()), "Second",
                                                        IID_KVOIMfViewCusto, kSecondView))
                    : f.EditWindow(IID_KVOIMfViewCusto);
    // Rebuilds the title from the part and the view, replacing the text given to the constructor.
    // The copy therefore has to take over the current title.
    window->UpdateViewNames(window->GetViewName(), 0);
    window->SetImmersive(1);
    // Zoom and angle are changed before duplicating, so the copy must take the viewpoint's present
    // state.
    window->GetViewer()->GetMain3DViewpoint()->SetZoom(4.f);
    window->GetViewer()->GetMain3DViewpoint()->SetAngle(45.f);
    auto* copy = dynamic_cast<KVOWoxGraphAnd3DWindow*>(window->DuplicateWindow());
    ASSERT_TRUE(copy);
    f.layout->AddWindow(copy);
    EXPECT_STREQ("KVOWoxGraphAnd3DWindow", copy->IsA());
    EXPECT_EQ(window->GetBaseName(), copy->GetBaseName());
    EXPECT_EQ(1, copy->IsImmersive());
    EXPECT_EQ(window->GetObject().get(), copy->GetObject().get());
    EXPECT_EQ(window->GetViewName(), copy->GetViewName());
    EXPECT_EQ(window->GetDisplayName(), copy->GetDisplayName());
    EXPECT_EQ(IID_KVOIMfViewCusto, copy->GetVisuIID());
    EXPECT_EQ(f.editor.get(), copy->GetEditor());
    EXPECT_EQ(window->GetWindowManager().get(), copy->GetWindowManager().get());
    EXPECT_EQ(4.f, copy->GetViewer()->GetMain3DViewpoint()->GetZoom());
    EXPECT_EQ(45.f, copy->GetViewer()->GetMain3DViewpoint()->GetAngle());
    // The lists differ between the forms: empty for the document-edit form, IID_KVOI3DGeoVisu for
    // the manager form. The copy has to match its own original.
    EXPECT_EQ(ShownThrough(window, Var(f.b.Part()).get()), ShownThrough(copy, Var(f.b.Part()).get()));
    // The editor's interactive sets are drawn in the copy's viewer too.
    for (KVOISO* set : {f.editor->GetISO(), f.editor->GetFurtiveISO(), f.editor->GetBackgroundISO()}) {
      const std::vector<KVOViewer*> viewers = set->GetViewers();
      // Exactly one entry is required: zero would mean the set is not drawn in the copy, two that
      // its viewer was added twice.
      EXPECT_EQ(1, std::count(viewers.begin(), viewers.end(), copy->GetViewer()));
    }
  }
}

TEST(KVOWoxGraphAnd3DWindow, OnlyAWindowThatShowsItsObjectAgainTakesTheDocumentsCamera) {
  struct Case {
    const char* name;
    bool managerForm;
    IID iid;
    bool kept;
    // Whether the window's viewpoint ends up with the kept camera's angle.
    bool placed;
  } cases[] = {
      {"manager, another view", true, IID_KVOIMfViewCusto, true, true},
      {"manager, the 3D geometry", true, IID_KVOI3DGeoVisu, true, false},
      {"document edit, another view", false, IID_KVOIMfViewCusto, true, false},
      {"manager, another view, no camera kept", true, IID_KVOIMfViewCusto, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    if (c.kept) {
      KVOClassHandle<KVOFrm3DCamera> camera(
          new KVOFrm3DCamera("Kept", KVOMathPoint(0, 0, 10), KVOMathPoint(0, 0, -1), KVOMathPoint(0, 1, 0)));
      // The angle of 50 is the mark by which the test recognises this camera in the viewpoint. The
      // camera has to be stored before the window is made, as nothing later asks the window to
      // take it.
      camera->SetAngle(50);
      KVOIPersistentCamera_var persistent(static_cast<KVOBaseUnknown*>(f.b.Document()));
      ASSERT_TRUE(persistent);
      ASSERT_EQ(S_OK, persistent->SetCamera(camera.get(), 0));
    }
    KVOWoxGraphAnd3DWindow* window =
        c.managerForm
            ? f.Show(new KVOWoxGraphAnd3DWindow(NULL_var, Var(f.b.Part()), "Second", c.iid, kSecondView))
            : f.EditWindow(c.iid);
    // Compares two truth values, so the rows that expect no placing are checked too. The row
    // without a kept camera also shows that 50 is not the angle the viewpoint has anyway.
    EXPECT_EQ(c.placed, window->GetViewer()->GetMain3DViewpoint()->GetAngle() == 50.f);
  }
}

TEST(KVOWoxGraphAnd3DWindow, OnlyAWindowItsManagerKeepsTellsItWhenItGoes) {
  Frame f;
  KVOIWoxWindowManager* raw = nullptr;
  ASSERT_EQ(S_OK, KVOZukPrivateServicesAccess::GetWindowManager(raw));
  // Declared after the frame, so this reference is released before the frame is destroyed.
  KVOIWoxWindowManager_var manager;
  manager.Attach(raw);
  KVOWoxGraphAnd3DWindow* first = f.EditWindow();
  KVOIMfViewManager_var views(static_cast<KVOISpecObject*>(f.b.MainBody()));
  ASSERT_TRUE(!!views);
  // Here the manager opens the window itself, which makes it one it keeps. The layout then counts
  // two windows, and since its positions start at 1, GetWindow(2) is the new one.
  ASSERT_EQ(S_OK, manager->ActivateMultiViewerForTool(views, kSecondView));
  ASSERT_EQ(2, f.layout->GetWindowCount());
  auto* second = dynamic_cast<KVOWoxGraphAnd3DWindow*>(f.layout->GetWindow(2));
  ASSERT_TRUE(second);
  ASSERT_TRUE(!!second->GetWindowManager());
  EXPECT_EQ(1, manager->IsMultiViewerActivated());

  // A duplicate shares the manager but is not kept by it: closing it leaves the kept windows alone.
  KVOFrmWindow* copy = second->DuplicateWindow();
  f.layout->AddWindow(copy);
  f.layout->CloseWindow(copy);
  EXPECT_EQ(2, f.layout->GetWindowCount());
  EXPECT_EQ(1, manager->IsMultiViewerActivated());
  // The same pointers at the same positions show that neither kept window was closed and replaced.
  EXPECT_EQ(first, f.layout->GetWindow(1));
  EXPECT_EQ(second, f.layout->GetWindow(2));

  // The kept window reports its view as it goes.
  f.layout->CloseWindow(second);
  // With the second window gone one view is left, so the manager no longer reports several.
  EXPECT_EQ(0, manager->IsMultiViewerActivated());
  manager->RemoveWindow(MfDefault3DView, KVOWoxEraseAllWindows);
}
