// Views of a part: their names and identifiers, the view a part keeps and the windows' identifiers.
#include <gtest/gtest.h>

#include <vector>

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVOExtIVisu.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMfViewCusto.h"
#include "KVOIMfViewManager.h"
#include "KVOIVisuChildren.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMfViewDefs.h"
#include "KVOObject.h"
#include "KVOVisuTestModel.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxMultiViewer.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
// Another library's visualisation of its geometry: a rep that the test can see invalidated.
class KVOTestPointVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // A bag without children is enough: the tests look at whether the rep is up to date, not at what
  // it draws.
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
// The literal has to stay equal to kVisibleType, by which the tests create the features this
// extension serves.
KVO_IMPLEMENT_EXTENSION(KVOTestPointVisu, DataExtension, KVOExtIVisu, "KVOTestVisible")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOTestPointVisu)

bool UpToDate(KVOSpecFeature* f) {
  KVOI3DGeoVisu_var visu(Unk(f));
  // A feature without this visualisation counts as not up to date, so a type that was not tied
  // shows up in the assertion after the first build.
  return visu && visu->IsRepUpToDate();
}
}  // namespace

TEST(KVOWoxMultiViewer, ThePartKeepsItsViewUntilMultiViewModeComesBack) {
  KVOVisuTestModel m;
  // A marker value: a successful read has to overwrite it, and a failing read has to leave it.
  KVOUnicodeString view = "keep";
  EXPECT_EQ(S_OK, KVOWoxMultiViewer::ReadViewOnPart(Unk(m.part), view));
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), view);

  // Set through Pad.1 and read back through the part, the pad and a point in another set: the view
  // is kept for the part, not for the feature it was given by.
  KVOWoxMultiViewer::SetViewForSingleWindow(Unk(m.pad1), MfViewForSimulation, KVOWoxMultiViewSilent);
  for (KVOSpecFeature* f : {m.part, m.pad1, m.gsPoint}) {
    view = "keep";
    EXPECT_EQ(S_OK, KVOWoxMultiViewer::ReadViewOnPart(Unk(f), view));
    EXPECT_EQ(KVOUnicodeString(MfViewForSimulation), view);
  }
  // Called through a different feature from the one that set the view, and still resets the view
  // for the whole part.
  KVOWoxMultiViewer::SwitchToMultiViewMode(Unk(m.gsPoint));
  EXPECT_EQ(S_OK, KVOWoxMultiViewer::ReadViewOnPart(Unk(m.pad1), view));
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), view);

  // An object that belongs to no part is treated as no object. Reading fails and leaves the
  // marker; the two calls that set the mode return nothing, so the test shows just that they come
  // back.
  KVOClassHandle<KVOObject> named(new KVOObject("KVOTestNoPart"));
  for (KVOBaseUnknown* object :
       {static_cast<KVOBaseUnknown*>(nullptr), static_cast<KVOBaseUnknown*>(named.get())}) {
    view = "keep";
    EXPECT_EQ(E_FAIL, KVOWoxMultiViewer::ReadViewOnPart(object, view));
    EXPECT_EQ(KVOUnicodeString("keep"), view);
    KVOWoxMultiViewer::SetViewForSingleWindow(object, MfDefault3DView, KVOWoxMultiViewRefresh);
    KVOWoxMultiViewer::SwitchToMultiViewMode(object);
  }
}

TEST(KVOWoxMultiViewer, ChangingTheViewInvalidatesTheRepsShownInTheOldOne) {
  KVOVisuTestModel m;
  // Two features lie under GS.4, through which the view is changed, and one under GS.5. The third
  // shows how far the invalidation reaches.
  KVOSpecFeature* first = m.b.Add(m.gs4, kVisibleType, "Visible.1");
  KVOSpecFeature* second = m.b.Add(m.gs4, kVisibleType, "Visible.2");
  KVOSpecFeature* elsewhere = m.b.Add(m.gs5, kVisibleType, "Visible.3");
  auto build = [&] {
    // GiveRep brings the reps up to date. It has to run again before the second change, since the
    // first one leaves two of them out of date.
    for (KVOSpecFeature* f : {first, second, elsewhere}) KVOI3DGeoVisu_var(Unk(f))->GiveRep();
  };
  build();
  ASSERT_TRUE(UpToDate(first) && UpToDate(second) && UpToDate(elsewhere));
  // The view the part already shows: still invalidated, and the part's view stays.
  KVOWoxMultiViewer::SetViewForSingleWindow(Unk(m.gs4), MfUnsetView, KVOWoxMultiViewRefresh);
  EXPECT_FALSE(UpToDate(first));
  EXPECT_FALSE(UpToDate(second));
  EXPECT_TRUE(UpToDate(elsewhere));
  KVOUnicodeString view;
  KVOWoxMultiViewer::ReadViewOnPart(Unk(m.gs4), view);
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), view);

  build();
  // This time the view differs from the one kept, and the silent mode is used: the reps are
  // invalidated all the same, and the part takes the new view.
  KVOWoxMultiViewer::SetViewForSingleWindow(Unk(m.gs4), MfDefault3DView, KVOWoxMultiViewSilent);
  EXPECT_FALSE(UpToDate(first));
  KVOWoxMultiViewer::ReadViewOnPart(Unk(m.gs4), view);
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), view);
}

TEST(KVOWoxMultiViewer, ViewInfosComeFromTheViewsCustomisation) {
  // Set up before the declaration, so that the view is withdrawn however the test ends, also when
  // the assertion below stops it.
  KVOCallOnExit withdraw([] { KVOMfViewDefs::WithdrawViewCustomisation("KVOTestCustomisedView"); });
  ASSERT_EQ(S_OK, KVOMfViewDefs::DeclareViewCustomisation("KVOTestCustomisedView", "Customised",
                                                          IID_KVOIVisuChildren));
  KVOUnicodeString name = "keep";
  IID iid = IID_KVOI3DGeoVisu;
  EXPECT_EQ(S_OK, KVOWoxMultiViewer::GetViewInfos("KVOTestCustomisedView", name, iid));
  EXPECT_EQ(KVOUnicodeString("Customised"), name);
  EXPECT_EQ(IID_KVOIVisuChildren, iid);
  // A view without a customisation and an empty name both fail and leave name and identifier as
  // the caller set them.
  for (const char* view : {"KVOTestPlainView", ""}) {
    SCOPED_TRACE(view);
    name = "keep";
    iid = IID_KVOI3DGeoVisu;
    EXPECT_EQ(E_FAIL, KVOWoxMultiViewer::GetViewInfos(view, name, iid));
    EXPECT_EQ(KVOUnicodeString("keep"), name);
    EXPECT_EQ(IID_KVOI3DGeoVisu, iid);
  }
  EXPECT_EQ(E_INVALIDARG, KVOMfViewDefs::DeclareViewCustomisation("", "Nameless", IID_KVOIVisuChildren));
}

namespace {
// The editor is made on the model's document, so the model has to be declared before it.
struct Windows {
  KVOVisuTestModel m;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(m.b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  Windows() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOFrmLayout::SetCurrentLayout(layout.get());
  }
  // The body of a destructor runs before the members are destroyed, so the current layout and
  // editor are reset while both objects still exist. No later test finds a pointer to one that has
  // gone.
  ~Windows() {
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
};

// Copied to a vector so that a test can compare it with a braced list; the order of the
// identifiers counts.
std::vector<IID> AllIdentifiers(HRESULT expected) {
  std::list<IID> list;
  EXPECT_EQ(expected, KVOWoxMultiViewer::GelAllVisuIID(list));
  return std::vector<IID>(list.begin(), list.end());
}
}  // namespace

TEST(KVOWoxMultiViewer, IdentifiersOfTheCurrentAndOfAllWindows) {
  // What the test declares goes once its windows are gone: later tests see the views as they were.
  KVOCallOnExit withdraw([] {
    KVOMfViewDefs::WithdrawView("KVOTestSecondView");
    KVOMfViewDefs::WithdrawViewCustomisation(MfDefault3DView);
  });
  Windows w;
  // No window of the program: the manager says so and leaves the default 3D identifier.
  IID current = IID_KVOIVisuChildren;
  EXPECT_EQ(E_FAIL, KVOWoxMultiViewer::GetCurrentVisuIID(current));
  EXPECT_EQ(IID_KVOI3DGeoVisu, current);
  // Unlike the query for the current window, the one for all windows succeeds without a window and
  // gives the default 3D identifier.
  EXPECT_EQ(std::vector<IID>{IID_KVOI3DGeoVisu}, AllIdentifiers(S_OK));

  // One window.
  auto* window = new KVOWoxGraphAnd3DWindow("Part1", Var(w.m.part), w.editor.get(),
                                            KVOUnicodeString(MfDefault3DView), IID_KVOI3DGeoVisu);
  w.layout->AddWindow(window);
  w.layout->SetCurrentWindow(window);
  EXPECT_EQ(S_OK, KVOWoxMultiViewer::GetCurrentVisuIID(current));
  EXPECT_EQ(IID_KVOI3DGeoVisu, current);
  EXPECT_EQ(std::vector<IID>{IID_KVOI3DGeoVisu}, AllIdentifiers(S_OK));

  // A tool shown in a second view opens a second window, with the identifier of that view.
  ASSERT_EQ(S_OK, KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D", IID_KVOI3DGeoVisu));
  KVOMfViewDefs::DeclareView("KVOTestSecondView");
  // The second view gets an identifier different from the 3D one, so the two windows can be told
  // apart in the answers below.
  ASSERT_EQ(S_OK,
            KVOMfViewDefs::DeclareViewCustomisation("KVOTestSecondView", "Second", IID_KVOIMfViewCusto));
  KVOIMfViewManager_var views(Unk(w.m.partBody));
  ASSERT_TRUE(!!views);
  KVOIWoxWindowManager* raw = nullptr;
  ASSERT_EQ(S_OK, KVOZukPrivateServicesAccess::GetWindowManager(raw));
  KVOIWoxWindowManager_var manager;
  manager.Attach(raw);
  ASSERT_EQ(S_OK, manager->ActivateMultiViewerForTool(views, "KVOTestSecondView"));
  // The window just opened has become the current one, and its identifier comes before that of the
  // older 3D window in the full list.
  EXPECT_EQ(S_OK, KVOWoxMultiViewer::GetCurrentVisuIID(current));
  EXPECT_EQ(IID_KVOIMfViewCusto, current);
  EXPECT_EQ((std::vector<IID>{IID_KVOIMfViewCusto, IID_KVOI3DGeoVisu}), AllIdentifiers(S_OK));
  // Both windows are removed while the editor and layout are still current; w resets those when it
  // goes out of scope.
  manager->RemoveWindow("KVOTestSecondView", KVOWoxRemoveByManager);
  manager->RemoveWindow(MfDefault3DView, KVOWoxEraseAllWindows);
}
