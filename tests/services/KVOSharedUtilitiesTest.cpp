// The shared utility services: read-once switches, the undo-reorder registry, the feature iterator,
// the owner element, the view of a feature in the current window and the view-switching functions.
#include <gtest/gtest.h>

#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIFederate.h"
#include "KVOIMfViewManager.h"
#include "KVOIRootProperties.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOPrtSpecObjectIterator.h"
#include "KVOSketchUIActivate.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOTestView.h"
#include "KVOWoxAddViewForTool.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxModelAnalyse.h"
#include "KVOWoxSwitchViewForTool.h"
#include "KVOZOLTIsNoLoadPvg.h"
#include "KVOZOLTSketchMeta.h"
#include "KVOZukCmdServices.h"
#include "KVOZukPrivateServicesAccess.h"
#include "KVOZukViewServices.h"

namespace {
KVOISpecObject* Spec(KVOSpecFeature* f) {
  return f;
}
// The conversion goes through KVOISpecObject each time, so one feature always gives the same
// address where the tests compare pointers.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Asks for the window manager once before the first test runs, so that each test starts with that
// request already made. The reference received is given back at once, and only if the call
// succeeded.
class MakeTheWindowManager : public ::testing::Environment {
 public:
  void SetUp() override {
    KVOIWoxWindowManager* manager = nullptr;
    if (SUCCEEDED(KVOZukPrivateServicesAccess::GetWindowManager(manager))) manager->Release();
  }
};
// The variable exists for its initialiser, which registers the environment before the tests are
// started. GoogleTest takes ownership of the object.
const auto* const kWindowManager = ::testing::AddGlobalTestEnvironment(new MakeTheWindowManager);

// The view recorded on a tool. The feature must offer KVOIMfViewManager, as the handle is used
// without a test; the callers here pass the main body.
KVOUnicodeString CurrentViewOf(KVOSpecFeature* f) {
  KVOUnicodeString view;
  KVOIMfViewManager_var(Unk(f))->GetCurrentView(view);
  return view;
}

// A geometry envelope with a letter, on points, in the view "TestUnfolded".
class TestPointVisu : public KVOWoxGeomVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  // The base gets the interface it serves and the envelope's own view. The tests below expect that
  // view for a point as long as the part stores none.
  TestPointVisu() : KVOWoxGeomVisuAbstract(IID_KVOI3DGeoVisu, KVOUnicodeString("TestUnfolded")) {}
};
// Attaches the envelope to the late type "GSMPoint", which is how the points made by the part
// builder come to have it.
KVO_IMPLEMENT_EXTENSION(TestPointVisu, DataExtension, KVOWoxGeomVisuAbstract, "GSMPoint")
KVO_TIE(KVOI3DGeoVisu, TestPointVisu)
}  // namespace

TEST(KVOZOLTIsNoLoadPvg, TheFirstAnswerIsKeptForTheProcess) {
  KVOExpectReadOncePerProcess("NO_LOAD_PVG", [] { return KVOZOLTIsNoLoadPvg(); });
}

TEST(KVOZOLTSketchMeta, AClassNotYetKnownIsLookedUpAgain) {
  // Unknown until the sketcher's notification is first made, which an earlier test may have done.
  EXPECT_EQ(KVOMetaClass::Find("KVOSketchUIActivate"), KVOZOLTSketchUIActivateMeta());
  // Asking for the meta object makes the class known. If the first lookup found nothing, that
  // answer must not have been kept, or the next line would still get null.
  KVOMetaClass* made = KVOSketchUIActivate::MetaObject();
  EXPECT_EQ(made, KVOZOLTSketchUIActivateMeta());
  EXPECT_EQ(KVOMetaClass::Find("Sketch"), KVOZOLTSketchMeta());
}

TEST(KVOZukCmdServices, APartAddedTwiceAndReleasedOnceIsStillUnderUndo) {
  KVOPartBuilder b;
  KVOBaseUnknown_var part(Unk(b.Part())), other(Unk(b.MainBody()));
  EXPECT_EQ(0, KVOZukCmdServices::IsPartOnUndoReorder(part));
  KVOZukCmdServices::AddPartBeforeUndoReorder(part);
  // Additions are counted: two additions and one release leave one, so the part is still
  // registered; the second release brings it to none.
  KVOZukCmdServices::AddPartBeforeUndoReorder(part);
  KVOZukCmdServices::ReleasePartAfterUndoReorder(part);
  EXPECT_EQ(1, KVOZukCmdServices::IsPartOnUndoReorder(part));
  EXPECT_EQ(0, KVOZukCmdServices::IsPartOnUndoReorder(other));
  KVOZukCmdServices::ReleasePartAfterUndoReorder(part);
  EXPECT_EQ(0, KVOZukCmdServices::IsPartOnUndoReorder(part));
  // A null part is not recorded, so asking for null still answers 0.
  KVOZukCmdServices::AddPartBeforeUndoReorder(NULL_var);
  EXPECT_EQ(0, KVOZukCmdServices::IsPartOnUndoReorder(NULL_var));
}

TEST(KVOPrtSpecObjectIterator, HandsOutEachElementOnceAndOwnsItsSource) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  std::vector<KVOSpecFeature*> three{b.MainBody(), sketch, b.Pad(b.MainBody(), "Pad.1", sketch)};
  // Allocated with new because the iterator takes the list over and deletes it; the test must not.
  auto* list = new KVOListValKVOISpecObject_var;
  for (KVOSpecFeature* f : three) list->Append(Spec(f));
  {
    KVOPrtSpecObjectIterator it(list);
    // Implementations are compared because the iterator may hand out another interface pointer of
    // the same object.
    for (KVOSpecFeature* f : three) EXPECT_EQ(Unk(f)->GetImpl(0), it.next()->GetImpl(0));
    EXPECT_EQ(nullptr, it.next());
    // Asking again after the end keeps answering null.
    EXPECT_EQ(nullptr, it.next());
  }
  // The count before the extra reference is the baseline: the iterator has to release exactly the
  // one it was handed, so the count must be back here once it is gone.
  ULONG before = b.Part()->GetRefCount();
  Unk(b.Part())->AddRef();  // handed over to the iterator
  {
    // Built on a single object, the iterator hands out that object once and then null.
    KVOPrtSpecObjectIterator it(Unk(b.Part()));
    EXPECT_EQ(Unk(b.Part()), it.next());
    EXPECT_EQ(nullptr, it.next());
  }
  EXPECT_EQ(before, b.Part()->GetRefCount());
  // Dropped before the end: the source goes all the same (the leak checks of the sanitizers see it).
  auto* early = new KVOListValKVOISpecObject_var;
  early->Append(Spec(sketch));
  KVOPrtSpecObjectIterator* unfinished = new KVOPrtSpecObjectIterator(early);
  delete unfinished;
  // The same transfer for a single object, with the iterator deleted before next() was ever
  // called.
  Unk(sketch)->AddRef();
  delete new KVOPrtSpecObjectIterator(Unk(sketch));
  EXPECT_EQ(before, b.Part()->GetRefCount());
}

TEST(KVOWoxModelAnalyse, OwnerElementIsTheElementDirectlyUnderTheFirstFederatingAncestor) {
  KVOPartBuilder b;
  // User features federate their elements: the nearest one decides.
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  // The chain is set, outer, inner, deep, point, with one user feature inside the other. From the
  // point upwards the first federating ancestor is inner, and the element directly under it is
  // deep, so deep owns the point.
  KVOSpecFeature* outer = b.Add(set, "UserFeature", "UserFeature.1");
  KVOSpecFeature* inner = b.Add(outer, "UserFeature", "UserFeature.2");
  KVOSpecFeature* deep = b.Set("Deep", false, inner);
  KVOSpecFeature* point = b.Point(deep, "Point.1", 0, 0, 0);
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  // The table rests on these two facts: a user feature federates and a geometrical set does not.
  ASSERT_TRUE(KVOIFederate_var(Unk(outer)));
  ASSERT_FALSE(KVOIFederate_var(Unk(set)));
  struct Case {
    KVOSpecFeature* object;
    KVOSpecFeature* owner;
  };
  // Outside a user feature the object owns itself; the object itself is never tested.
  for (const Case& c : {Case{point, deep}, Case{deep, deep}, Case{inner, inner}, Case{outer, outer},
                        Case{set, set}, Case{sketch, sketch}}) {
    // Deep lies directly under inner and so owns itself, and inner does so under outer. Outer
    // federates but has no federating ancestor, and since the object itself isn't tested it is its
    // own owner.
    KVOWoxModelAnalyse analyse(Unk(c.object));
    EXPECT_EQ(Unk(c.owner)->GetImpl(0), analyse.OwnerElement()->GetImpl(0)) << c.object->GetAlias().str();
  }
  // Without an object there is no owner, and the handle comes back empty.
  EXPECT_FALSE(KVOWoxModelAnalyse(nullptr).OwnerElement());
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  EXPECT_EQ(1, KVOWoxModelAnalyse(Unk(pad)).IsASolid());
  EXPECT_EQ(0, KVOWoxModelAnalyse(Unk(point)).IsASolid());
}

TEST(KVOZukViewServices, TheViewComesFromThePartThenTheEnvelopeElseTheDefault) {
  KVOTestView unfolded("TestUnfolded");  // a view the tools know besides the default one
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  // A value that is no view name, so that a view read afterwards must have been written by the
  // call.
  KVOUnicodeString view = "anything";
  // The part stores no view: a point's envelope tells its own.
  EXPECT_EQ(S_OK, KVOZukViewServices::GetViewContextInCurrentWindow(Spec(point), view));
  EXPECT_EQ(KVOUnicodeString("TestUnfolded"), view);
  // Without an envelope (a parameter has none): the default view and a failure.
  view = "anything";
  EXPECT_EQ(E_FAIL,
            KVOZukViewServices::GetViewContextInCurrentWindow(Spec(b.Parameter("Length1", 1.0)), view));
  // The view is written even though the call fails, so a caller that ignores the result still has
  // the default view.
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), view);
  view = "anything";
  EXPECT_EQ(E_FAIL, KVOZukViewServices::GetViewContextInCurrentWindow(nullptr, view));
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), view);
  // A view the part stores wins over the envelope's, for the feature and for its envelope.
  KVOIWoxPartMultiViewer_var(Unk(b.Part()))->SetView(KVOUnicodeString(MfViewForSimulation), 0);
  // The same point answered "TestUnfolded" above; only the part's stored view has changed since.
  EXPECT_EQ(S_OK, KVOZukViewServices::GetViewContextInCurrentWindow(Spec(point), view));
  EXPECT_EQ(KVOUnicodeString(MfViewForSimulation), view);
  EXPECT_EQ(S_OK, KVOZukViewServices::GetViewContextInCurrentWindow(Spec(set), view));
  EXPECT_EQ(KVOUnicodeString(MfViewForSimulation), view);
}

TEST(KVOWoxVisu, AnEnvelopeShowsThePartsViewElseItsOwn) {
  KVOTestView unfolded("TestUnfolded");  // a view the tools know besides the default one
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
  KVOI3DGeoVisu_var visu(Unk(point));
  ASSERT_TRUE(visu);
  // GetView() belongs to the envelope class and not to the interface, so the object behind the tie
  // is fetched and cast.
  auto* envelope = dynamic_cast<KVOWoxVisu*>(visu->GetImpl(1));
  ASSERT_NE(nullptr, envelope);
  EXPECT_EQ(KVOUnicodeString("TestUnfolded"), envelope->GetView());  // the part shows every view
  KVOIWoxPartMultiViewer_var(Unk(b.Part()))->SetView(KVOUnicodeString(MfViewForSimulation), 0);
  // It is still the same envelope object, so it can't have fixed its view when it was made.
  EXPECT_EQ(KVOUnicodeString(MfViewForSimulation), envelope->GetView());
}

namespace {
// A part with an editor and a layout, both made current for the life of the object. Members are
// initialised in the order of declaration, so the builder must come before the editor that uses
// its document.
struct Windows {
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  Windows() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOFrmLayout::SetCurrentLayout(layout.get());
  }
  // The layout is let go while the editor is still current. Both current pointers are cleared
  // before the editor and the builder are destroyed as members.
  ~Windows() {
    layout = KVOClassHandle<KVOFrmLayout>();
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
  KVOIMfViewManager* Tool() { return KVOIMfViewManager_var(Unk(b.MainBody())).get(); }
};
}  // namespace

TEST(KVOWoxSwitchViewForTool, AGraphWindowOfTheProgramIsRetitledAndTheViewRecordedUnlessKept) {
  KVOTestView unfolded("TestUnfolded");  // a view the tools know besides the default one
  struct Case {
    int keep;
    int recorded;
  };
  // With keep 0 the tool records the new view; with keep 1 it stays at the default one. The window
  // changes in both cases.
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.keep);
    // Made anew for each case, so that a view recorded by the first can't be seen in the second.
    Windows w;
    auto* window = new KVOWoxGraphAnd3DWindow("KVOFrmWindow", Unk(w.b.Part()), w.editor.get(),
                                              KVOUnicodeString(MfDefault3DView), IID_KVOI3DGeoVisu);
    w.layout->AddWindow(window);
    EXPECT_EQ(S_OK, KVOWoxSwitchViewForTool(Spec(w.b.MainBody()), KVOUnicodeString("TestUnfolded"), c.keep));
    EXPECT_EQ(KVOUnicodeString("TestUnfolded"), window->GetViewName());
    // SearchSubString() answers -1 when the text is not found, so this asks for the separator
    // somewhere in the new title.
    EXPECT_NE(-1, window->GetBaseName().SearchSubString(" : "));
    EXPECT_EQ(KVOUnicodeString(c.recorded ? "TestUnfolded" : MfDefault3DView), CurrentViewOf(w.b.MainBody()));
  }
}

TEST(KVOWoxSwitchViewForTool, ARefusedViewIsAFailureOfBothForms) {
  Windows w;
  EXPECT_EQ(E_FAIL, KVOWoxSwitchViewForTool(Spec(w.b.MainBody()), KVOUnicodeString("NoSuchView"), 0));
  // The function has two forms taking a pointer, so the cast is needed to choose the one for view
  // managers.
  EXPECT_EQ(E_FAIL, KVOWoxSwitchViewForTool(static_cast<KVOIMfViewManager*>(nullptr),
                                            KVOUnicodeString(MfDefault3DView), 0));
  // The main body's view is the default one and is accepted as a name, so here it is the part that
  // is refused as a tool.
  EXPECT_EQ(E_FAIL, KVOWoxSwitchViewForTool(Spec(w.b.Part()), KVOUnicodeString(MfDefault3DView), 0));
  // None of the failed calls may have changed the view recorded on the body.
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), CurrentViewOf(w.b.MainBody()));
}

TEST(KVOWoxAddViewForTool, RefusesAViewTheToolDoesNotKnow) {
  Windows w;
  // The body is a proper tool here, so the unknown view alone causes the failure; in the next two
  // calls it is the tool that is unfit or null.
  EXPECT_EQ(E_FAIL, KVOWoxAddViewForTool(Spec(w.b.MainBody()), KVOUnicodeString("NoSuchView")));
  EXPECT_EQ(E_FAIL, KVOWoxAddViewForTool(Spec(w.b.Part()), KVOUnicodeString(MfDefault3DView)));
  EXPECT_EQ(E_FAIL, KVOWoxAddViewForTool(static_cast<KVOIMfViewManager*>(nullptr),
                                         KVOUnicodeString(MfDefault3DView)));
}

TEST(KVOMechPartRootProperties, APartOffersItsPropertyEditorsInTheDialogsOrder) {
  KVOPartBuilder b;
  KVOIRootProperties_var part(Unk(b.Part()));
  ASSERT_TRUE(part);
  // The names are copied into standard strings so that the vectors can be compared as a whole: a
  // missing, added or moved editor fails.
  std::vector<std::string> editors;
  for (const KVOString& name : part->GetPropertyEditors()) editors.push_back(name.str());
  EXPECT_EQ(
      (std::vector<std::string>{"KVOMechanicalEdit", "KVOMechanicalMassEdit", "KVOFeatPropEditor",
                                "KVOGraphicPropertiesEditor", "KVOEditorProduct", "KVOColorManagementEdit"}),
      editors);
  // The interface belongs to the part and not to the bodies in it.
  EXPECT_FALSE(KVOIRootProperties_var(Unk(b.MainBody())));
}
