// The window manager: one window per view of the tool it keeps, their titles, the views it answers,
// the single window's view, and what happens as windows close or switch views; windows the frame
// destroys behind its back are forgotten, never deleted again.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "KVODocument.h"
#include "KVOEditWindowFrame.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOIMfViewManager.h"
#include "KVOIWoxWindowManager.h"
#include "KVOObject.h"
#include "KVOWoxGraphAnd3DWindow.h"

namespace {
const char* const k3D = MfDefault3DView;
const char* const kSecond = KVOEditWindowFrame::kSecondView;  // shown through another interface than 3D
const char* const kThird = "KVOTestThirdView";                // through the same interface as the second

// The frame's main body as the tool, and a window manager of the test's own.
struct Frame : KVOEditWindowFrame {
  KVOClassHandle<KVOObject> services{new KVOObject("KVOZukServices")};
  KVOIWoxWindowManager_var manager{services.get()};
  KVOIMfViewManager_var tool{KVOTestVar(b.MainBody())};
  Frame() {
    b.Document()->SetDocumentName("Bracket.KVOPart");
    KVOMfViewDefs::DeclareView(kThird);
    KVOMfViewDefs::DeclareViewCustomisation(kThird, "Third", IID_KVOIMfViewCusto);
  }
  ~Frame() {
    CloseWindows();
    manager = NULL_var;
    services = KVOClassHandle<KVOObject>();
    KVOMfViewDefs::WithdrawView(kThird);
  }

  // The document's own window, on the 3D view, made current.
  KVOWoxGraphAnd3DWindow* EditWindow() {
    return Show(new KVOWoxGraphAnd3DWindow("KVOFrmWindow", KVOTestVar(b.Part()), editor.get(),
                                           KVOUnicodeString(k3D), IID_KVOI3DGeoVisu));
  }
  // A window of the frame's own class, made current.
  void FrameWindow() {
    Show(new KVOFrmNavigGraphicWindow("Frame", editor.get(), KVOTestVar(b.Part()).get()));
  }
  KVOFrmGraphAnd3DWindow* WindowOf(const char* view) const {
    for (int i = 1; i <= layout->GetWindowCount(); ++i)
      if (auto* w = dynamic_cast<KVOFrmGraphAnd3DWindow*>(layout->GetWindow(i));
          w && w->GetViewName() == KVOUnicodeString(view))
        return w;
    return nullptr;
  }
  HRESULT Add(const char* view) { return manager->ActivateMultiViewerForTool(tool.get(), view); }
  HRESULT Switch(const char* view) {
    return manager->SwitchViewInsideWindow(layout->GetCurrentWindow(), view, tool.get());
  }
  // The window of the view, or the current one.
  void Close(const char* view) { layout->CloseWindow(view ? WindowOf(view) : layout->GetCurrentWindow()); }
  void Focus(const char* view) { layout->SetCurrentWindow(WindowOf(view)); }
  void ToolView(const char* view) { tool->SetCurrentView(view); }

  // Each window of the layout, in order: "title [view]", "*" after the current one.
  std::vector<std::string> Windows() const {
    std::vector<std::string> out;
    for (int i = 1; i <= layout->GetWindowCount(); ++i) {
      KVOFrmWindow* w = layout->GetWindow(i);
      const std::string title = w->GetBaseName().str();
      auto* graph = dynamic_cast<KVOFrmGraphAnd3DWindow*>(w);
      const bool viewed = graph && !graph->GetViewName().IsEmpty();
      out.push_back(title + " [" + (viewed ? graph->GetViewName().str() : "-") + "]" +
                    (w == layout->GetCurrentWindow() ? "*" : ""));
    }
    return out;
  }
  // The views the manager answers; none when it answers E_FAIL.
  std::vector<std::string> Views() const {
    KVOListValKVOUnicodeString* names = nullptr;
    std::vector<std::string> out;
    if (SUCCEEDED(manager->GetAllViewNames(names)))
      for (const KVOUnicodeString& n : *names) out.push_back(n.str());
    else
      EXPECT_EQ(nullptr, names);
    return out;
  }
  std::string CurrentToolView() const {
    KVOUnicodeString view;
    tool->GetCurrentView(view);
    return view.str();
  }
};
}  // namespace

TEST(KVOWoxWindowManager, KeepsOneWindowPerViewOfTheTool) {
  using Step = std::function<void(Frame&)>;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> windows;
    std::vector<std::string> views;
    int multiView;
    const char* toolView;
    std::vector<IID> identifiers;  // the current window's first
  };
  const IID geo = IID_KVOI3DGeoVisu, custo = IID_KVOIMfViewCusto;
  const Step edit = [](Frame& f) { f.EditWindow(); };
  auto add = [](const char* view) { return Step([view](Frame& f) { EXPECT_EQ(S_OK, f.Add(view)); }); };
  auto close = [](const char* view) { return Step([view](Frame& f) { f.Close(view); }); };
  auto toSwitch = [](const char* view) {
    return Step([view](Frame& f) { EXPECT_EQ(S_OK, f.Switch(view)); });
  };
  auto toolView = [](const char* view) { return Step([view](Frame& f) { f.ToolView(view); }); };
  auto focus = [](const char* view) { return Step([view](Frame& f) { f.Focus(view); }); };
  const Step frameWindow = [](Frame& f) { f.FrameWindow(); };
  const Case cases[] = {
      {"one managed window and no single view",
       {edit, add(k3D)},
       {"Bracket : 3D View (current) [MfDefault3DView]*"},
       {},
       0,
       k3D,
       {geo}},
      {"a tool's second view opens a window of its own",
       {edit, add(kSecond)},
       {"Bracket : 3D View (current) [MfDefault3DView]", "Bracket : Second [KVOTestSecondView]*"},
       {k3D, kSecond},
       1,
       k3D,
       {custo, geo}},
      {"a view already open brings its window to the front",
       {edit, add(kSecond), focus(k3D), add(kSecond)},
       {"Bracket : 3D View (current) [MfDefault3DView]", "Bracket : Second [KVOTestSecondView]*"},
       {k3D, kSecond},
       1,
       k3D,
       {custo, geo}},
      {"the view the single window shows opens nothing",
       {frameWindow, toolView(kSecond), add(kSecond)},
       {"Frame [-]*"},
       {},
       0,
       kSecond,
       {geo}},
      {"the 3D view asked beside a single window on another view: its former view opens in a new window",
       {frameWindow, toolView(kSecond), add(kSecond), add(k3D)},
       {"Frame [-]", "Bracket : Second (current) [KVOTestSecondView]*"},
       {kSecond},
       1,
       kSecond,
       {custo}},
      {"a view shown through the interface of an open window takes that window; its old view opens anew",
       {edit, add(kSecond), add(kThird)},
       {"Bracket : 3D View (current) [MfDefault3DView]", "Bracket : Third [KVOTestThirdView]*",
        "Bracket : Second [KVOTestSecondView]"},
       {k3D, kThird, kSecond},
       1,
       k3D,
       {custo, geo}},
      {"closing a window of another view forgets it; the one left gives the tool its view",
       {edit, add(kSecond), toolView(kThird), close(kSecond)},
       {"Bracket : 3D View (current) [MfDefault3DView]*"},
       {},
       0,
       k3D,
       {geo}},
      {"closing the window of the current view closes the others and drops the tool",
       {frameWindow, edit, add(kSecond), close(k3D)},
       {"Frame [-]*"},
       {},
       0,
       k3D,
       {geo}},
      {"an unmanaged window closing tells nothing",
       {edit, add(kSecond), edit, close(nullptr)},
       {"Bracket : 3D View (current) [MfDefault3DView]", "Bracket : Second [KVOTestSecondView]*"},
       {k3D, kSecond},
       1,
       k3D,
       {custo, geo}},
      {"switching a window to the view another shows deletes it and activates the other",
       {edit, add(kSecond), toSwitch(k3D)},
       {"Bracket [MfDefault3DView]*"},
       {},
       0,
       k3D,
       {geo}},
      {"switching a window to a view none shows renames it and closes the others",
       {edit, add(kSecond), toSwitch(kThird)},
       {"Bracket : Third [KVOTestThirdView]*"},
       {},
       0,
       k3D,
       {custo}},
      {"switching the same tool from a window of another class deletes every managed window",
       {edit, add(kSecond), frameWindow, toSwitch(k3D)},
       {"Frame [-]*"},
       {},
       0,
       k3D,
       {geo}},
      {"switching inside a managed window while a single window's view is recorded drops the tool",
       {frameWindow, toolView(kSecond), add(kSecond), add(k3D), toSwitch(kThird)},
       {"Frame [-]*"},
       {},
       0,
       kSecond,
       {geo}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    ASSERT_TRUE(f.manager && f.tool);
    for (const Step& step : c.steps) step(f);
    EXPECT_EQ(c.windows, f.Windows());
    std::vector<std::string> views(c.views.begin(), c.views.end());
    EXPECT_EQ(views, f.Views());
    EXPECT_EQ(c.multiView, f.manager->IsMultiViewerActivated());
    EXPECT_EQ(c.toolView, f.CurrentToolView());
    std::list<IID> identifiers{IID_KVOISpecObject};  // what an earlier call left: replaced
    EXPECT_EQ(S_OK, f.manager->GelAllVisuIID(identifiers));
    EXPECT_EQ(c.identifiers, std::vector<IID>(identifiers.begin(), identifiers.end()));
  }
}

namespace {
// The frame's own deletion, which tells no manager.
void DestroyUnreported(KVOFrmGraphAnd3DWindow* window) {
  KVOClassHandle<KVOFrmGraphAnd3DWindow> keep(window);
  keep->KVOFrmWindow::DeleteWindow();
}
}  // namespace

TEST(KVOWoxWindowManager, AWindowTheFrameDestroyedIsForgottenWithItsViewNotDeletedAgain) {
  Frame f;
  f.EditWindow();
  ASSERT_EQ(S_OK, f.Add(kSecond));
  DestroyUnreported(f.WindowOf(kSecond));
  EXPECT_EQ(0, f.manager->IsMultiViewerActivated());
  // Its view went with it: the third view, shown through the same interface, opens a window of its own.
  ASSERT_EQ(S_OK, f.Add(kThird));
  EXPECT_EQ((std::vector<std::string>{"Bracket : 3D View (current) [MfDefault3DView]",
                                      "Bracket : Third [KVOTestThirdView]*"}),
            f.Windows());
  EXPECT_EQ((std::vector<std::string>{k3D, kThird}), f.Views());
  // Closing the current view's window deletes the others, the destroyed one not among them.
  DestroyUnreported(f.WindowOf(kThird));
  f.Close(k3D);
  EXPECT_EQ(std::vector<std::string>{}, f.Windows());
}

TEST(KVOWoxWindowManager, GoesWithoutTouchingTheWindowsTheFrameDestroyed) {
  Frame f;
  f.FrameWindow();
  f.EditWindow();
  ASSERT_EQ(S_OK, f.Add(kSecond));
  DestroyUnreported(f.WindowOf(kSecond));
  DestroyUnreported(f.WindowOf(k3D));
  // Nothing holds the manager any more but the services object: it goes with it.
  f.manager = NULL_var;
  f.services = KVOClassHandle<KVOObject>();
  EXPECT_EQ(std::vector<std::string>{"Frame [-]*"}, f.Windows());
}
