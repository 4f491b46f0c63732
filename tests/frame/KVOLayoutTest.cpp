// Layouts, windows and their events; the comparison window and the tree of a navigation window.
#include <gtest/gtest.h>

#include <vector>

#include "KVOCSO.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOHSO.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDruDisplayer.h"
#include "KVOISO.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVONavigBox.h"
#include "KVOUdfComparisonWindow.h"

namespace {
// Two documents, each with an editor of its own, let a test tell which editor a window made
// current. Members are destroyed in reverse order of declaration, so the log and the layout give
// up their references before the editors do, and the editors before the documents.
struct LayoutTest : ::testing::Test {
  KVOBaseUnknown_var doc1{NewFrmPlain()}, doc2{NewFrmPlain()};
  KVOClassHandle<KVOFrmEditor> e1{new KVOFrmEditor(doc1)}, e2{new KVOFrmEditor(doc2)};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOClassHandle<FrmEventLog> log{new FrmEventLog};
};
}  // namespace

TEST_F(LayoutTest, CurrentWindowMakesItsEditorCurrentAndIsAnnounced) {
  EXPECT_EQ(layout.get(), KVOFrmLayout::GetCurrentLayout());
  EXPECT_EQ(nullptr, layout->GetCurrentWindow());
  KVOBaseUnknown_var w1(new KVOFrmGraphAnd3DWindow("One", e1.get()));
  KVOBaseUnknown_var w2(new KVOFrmGraphAnd3DWindow("Two", e2.get()));
  auto* one = dynamic_cast<KVOFrmWindow*>(w1.get());
  auto* two = dynamic_cast<KVOFrmWindow*>(w2.get());
  // Both windows are heard for the same three events. A log line carries the name of the event but
  // not the window, so the order of the lines is what tells them apart below.
  for (KVOFrmWindow* w : {one, two})
    for (KVOCallbackEvent e :
         {KVOFrmWindow::WINDOW_ACTIVATED(), KVOFrmWindow::DeactivatedEvent(), KVOFrmWindow::ClosedEvent()})
      log->Listen(w, e);
  EXPECT_EQ(S_OK, layout->AddWindow(one));
  EXPECT_EQ(one, layout->GetCurrentWindow()) << "the first window added is current";
  EXPECT_EQ(S_OK, layout->AddWindow(two));
  // A window already in the layout is refused. The count of 1 after the close below holds only if
  // this second call left no duplicate behind.
  EXPECT_EQ(E_FAIL, layout->AddWindow(two));
  // Adding a second window does not take the place of the current one, so the editor of the first
  // stays current until SetCurrentWindow.
  EXPECT_EQ(e1.get(), KVOFrmEditor::GetCurrentEditor());
  layout->SetCurrentWindow(two);
  EXPECT_EQ(e2.get(), KVOFrmEditor::GetCurrentEditor());
  layout->CloseWindow(two);
  EXPECT_EQ(one, layout->GetCurrentWindow());
  EXPECT_EQ(1, layout->GetWindowCount());
  // The first add activates one. SetCurrentWindow deactivates one and activates two. Closing two
  // deactivates it, activates one again and only then announces the close, so a listener to the
  // close already finds another window current.
  EXPECT_EQ(
      (std::vector<std::string>{"KVOFrmWindowActivated", "KVOFrmWindowDeactivated", "KVOFrmWindowActivated",
                                "KVOFrmWindowDeactivated", "KVOFrmWindowActivated", "KVOFrmWindowClosed"}),
      log->lines);
  // The window is out of the layout but still alive through w2, which is what allows two to be
  // used after the close.
  EXPECT_EQ(nullptr, two->GetLayout());
}

TEST_F(LayoutTest, GraphAnd3DWindowKeepsItsVisualisationViewAndTitle) {
  KVOBaseUnknown_var held(new KVOFrmGraphAnd3DWindow("W", e1.get()));
  auto* w = dynamic_cast<KVOFrmGraphAnd3DWindow*>(held.get());
  EXPECT_TRUE(w->GetVisuIID() == IID_KVOI3DGeoVisu);
  w->SetVisuIID(IID_KVOIUnfoldedGeoVisu);
  EXPECT_TRUE(w->GetVisuIID() == IID_KVOIUnfoldedGeoVisu);
  w->SetViewName("MfDefault3DView");
  w->SetBaseName("Part1 : Default");
  EXPECT_EQ("MfDefault3DView", w->GetViewName().str());
  EXPECT_EQ("Part1 : Default", w->GetBaseName().str());
  EXPECT_STREQ("KVOFrmGraphAnd3DWindow", w->IsA());
  // IsAKindOf follows the base classes, not the derived ones: a navigation window would be a poor
  // match here, because this object was made as the plainer class.
  EXPECT_FALSE(w->IsAKindOf("KVOFrmNavigGraphicWindow"));
}

TEST_F(LayoutTest, NavigationWindowShowsTheTreeOfItsDocument) {
  KVOBaseUnknown_var held(new KVOFrmNavigGraphicWindow("N", e1.get()));
  auto* w = dynamic_cast<KVOFrmNavigGraphicWindow*>(held.get());
  EXPECT_TRUE(w->IsAKindOf("KVOFrmNavigGraphicWindow"));
  ASSERT_NE(nullptr, w->GetNavigBox());
  ASSERT_NE(nullptr, w->GetNavigBox()->GetController());
  // The two handles may differ though they stand for one object, so identity is compared through
  // GetImpl(0).
  EXPECT_EQ(doc1->GetImpl(0), w->GetNavigBox()->GetController()->GetRoot()->GetImpl(0));
}

TEST_F(LayoutTest, ComparisonWindowAnswersItsInterfaceWithTwoSides) {
  KVOBaseUnknown_var feature(NewFrmPlain()), counterpart(NewFrmPlain());
  KVOBaseUnknown_var held(new KVOUdfComparisonWindow("Cmp", e1.get(), feature, counterpart));
  layout->AddWindow(dynamic_cast<KVOFrmWindow*>(held.get()));
  // The interface is asked of whatever the layout reports as current. That is the comparison
  // window, since it is the first one added.
  KVOIUdfComparisonWindow_var cmp(layout->GetCurrentWindow());
  ASSERT_TRUE(!!cmp);
  KVOBaseUnknown_var object;
  EXPECT_EQ(S_OK, cmp->GetComparedObject(nullptr, object));
  // With a null first argument the answer is the feature, the first of the two objects given to
  // the constructor. The counterpart turns up below as the root of the tree on side 1.
  EXPECT_EQ(feature->GetImpl(0), object->GetImpl(0));
  EXPECT_NE(nullptr, cmp->GetCSO(0));
  EXPECT_NE(nullptr, cmp->GetHSO(0));
  EXPECT_NE(static_cast<KVOSO*>(cmp->GetISO(0)), static_cast<KVOSO*>(cmp->GetISO(1)));
  EXPECT_NE(static_cast<KVOSO*>(cmp->GetCSO(0)), static_cast<KVOSO*>(e1->GetCSO())) << "sets of its own";
  // Sides are numbered 0 and 1; an index past them gives null instead of one of the two sets.
  EXPECT_EQ(nullptr, cmp->GetISO(2));
  EXPECT_EQ(counterpart->GetImpl(0), cmp->GetNavigBox(1)->GetController()->GetRoot()->GetImpl(0));
  KVOBaseUnknown_var plain(new KVOFrmWindow("Plain", e1.get()));
  // A plain window does not implement the interface, so the query leaves an empty handle, which is
  // how a caller tells the two kinds apart.
  KVOIUdfComparisonWindow_var none(plain);
  EXPECT_TRUE(!none);
}

TEST(KVOFrmLayout, WindowOutlivesItsEditorWithoutIt) {
  KVOBaseUnknown_var doc(NewFrmPlain());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(doc));
  KVOBaseUnknown_var held(new KVOFrmWindow("W", editor.get()));
  // Assigning an empty handle drops the last reference to the editor. The window does not keep its
  // editor alive, and must answer null afterwards instead of a pointer to a destroyed object.
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_EQ(nullptr, dynamic_cast<KVOFrmWindow*>(held.get())->GetEditor());
}

namespace {
// What another library asks a window to show for a while; it keeps the requests.
class FrmTestDisplayer : public KVOIDruDisplayer {
  KVO_DECLARE_CLASS
 public:
  // A null element is refused before anything is recorded, so shown lists the modes of accepted
  // requests only.
  HRESULT ShowElement(const KVOBaseUnknown_var& element, int mode) override {
    if (!element) return E_FAIL;
    shown.push_back(mode);
    return S_OK;
  }
  HRESULT HideElement(const KVOBaseUnknown_var&) override { return E_FAIL; }
  HRESULT HideAll() override {
    shown.clear();
    return S_OK;
  }
  HRESULT HideByProperties(const KVOBaseUnknown_var&) override { return E_FAIL; }
  HRESULT ShowByProperties(const KVOBaseUnknown_var&) override { return E_FAIL; }
  std::vector<int> shown;
};
}  // namespace

// The extension is tied to the class name KVOFrmWindow alone. The test below also gets it from a
// KVOFrmGraphAnd3DWindow, so the lookup has to follow the base classes of the window.
KVO_IMPLEMENT_EXTENSION(FrmTestDisplayer, DataExtension, KVOBaseUnknown, "KVOFrmWindow")
KVO_BOA(KVOIDruDisplayer, FrmTestDisplayer)

TEST_F(LayoutTest, EveryKindOfWindowReachesTheExtensionsOfWindows) {
  KVOClassHandle<KVOFrmWindow> plain(new KVOFrmWindow("Plain", e1.get()));
  KVOClassHandle<KVOFrmGraphAnd3DWindow> graph(new KVOFrmGraphAnd3DWindow("Graph", e1.get()));
  KVOIDruDisplayer_var onPlain(plain.get()), onGraph(graph.get());
  ASSERT_TRUE(onPlain);
  ASSERT_TRUE(onGraph);
  KVOBaseUnknown_var element(NewFrmShape());
  EXPECT_EQ(S_OK, onGraph->ShowElement(element, 1));
  EXPECT_EQ(E_FAIL, onGraph->ShowElement(KVOBaseUnknown_var(), 0));
  EXPECT_EQ(graph->GetImpl(), onGraph->GetImpl()) << "the extension stands for its window";
  KVOIDruDisplayer_var again(graph.get());
  // The list holds just the 1 of the accepted call; the refused call with mode 0 added nothing.
  // Reading it through a second query shows that the state stays with the window and not with the
  // handle.
  EXPECT_EQ(std::vector<int>{1}, dynamic_cast<FrmTestDisplayer*>(again.get())->shown)
      << "one extension per window, kept between queries";
  EXPECT_TRUE(dynamic_cast<FrmTestDisplayer*>(onPlain.get())->shown.empty()) << "each window its own";
}
