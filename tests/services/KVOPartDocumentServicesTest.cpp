// What the display asks of the part document and its editor integration: the face-colour batch of a
// graphic-property transaction, the container's show-modification mode, the sketch activation of the
// part's site, the once-only visualisation pre-initialisation and the window manager's identifiers.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "KVOBRepDecode.h"
#include "KVOBrpObject.h"
#include "KVODiaNoEngine.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIBasicTool.h"
#include "KVOIMfViewManager.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIPrtPart.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOIWoxSketchActivation.h"
#include "KVOInit.h"
#include "KVOMfUpdateEngine.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOPartDoc.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestView.h"
#include "KVOUndoRecord.h"
#include "KVOWoxAddViewForTool.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxSwitchViewForTool.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct Colour {
  unsigned r, g, b, a;
  bool operator==(const Colour&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
// What the part holds for the face; {0,0,0,0} when it holds nothing.
Colour ColourOf(const KVOBaseUnknown_var& face) {
  Colour c{0, 0, 0, 0};
  KVOListValKVOBaseUnknown_var cells;
  if (KVOIBRepAccess_var access = face) access->GetCells(cells);
  KVOClassHandle<KVOBrpObject> node =
      cells.Size() ? KVOBrpObject::OfCell(cells[1].get()) : KVOClassHandle<KVOBrpObject>();
  KVOVisPropertiesValues values;
  if (node && SUCCEEDED(node->ReadVisProperties(values))) {
    values.GetColor(c.r, c.g, c.b);
    values.GetOpacity(c.a);
  }
  return c;
}
KVOVisPropertiesValues Values(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
  KVOVisPropertiesValues values;
  values.SetColor(r, g, b);
  values.SetOpacity(a);
  return values;
}

// A part document with its batch listening, and two faces of a pad.
KVOBaseUnknown_var FaceOf(KVOSpecFeature* feature, int n) {
  std::string name = "Face:(F" + std::to_string(feature->GetId()) + ";" + std::to_string(n) + ")";
  return KVOBaseUnknown_var(KVOBRepAccessOf(feature, name.c_str(), 2).get());
}
struct ColouredPart {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  bool updated = (KVOMfUpdateEngine::Update(b.Part()), true);  // the faces are those of the result
  KVOBaseUnknown_var face1 = FaceOf(pad, 1);
  KVOBaseUnknown_var face2 = FaceOf(pad, 2);
  KVOGraphicPropertiesTransactionManager* transactions = KVOGraphicPropertiesTransactionManager::Get();
  KVOIPrtVisPropManager_var batch{b.Document()};

  ColouredPart() {
    if (KVOPartDoc* doc = KVOImplAs<KVOPartDoc>(batch); doc && !doc->IsInitialized())
      KVOInit_var(b.Document())->Init(0);
  }
  ~ColouredPart() { transactions->Release(); }
};
}  // namespace

TEST(KVOPartDoc, FacesBatchedInATransactionAreColouredAtItsEnd) {
  ColouredPart p;
  ASSERT_TRUE(p.batch);
  ASSERT_TRUE(p.face1 && p.face2);
  ASSERT_EQ(1, KVOImplAs<KVOPartDoc>(p.batch)->IsInitialized());
  const Colour none{0, 0, 0, 0}, red{255, 0, 0, 255};
  // The sense is inverted: 0 while open.
  EXPECT_EQ(1, p.batch->IsInTransaction());
  p.transactions->BeginTransaction();
  EXPECT_EQ(0, p.batch->IsInTransaction());
  p.batch->SetFaceAction(1);
  p.batch->AddFaceColor(p.face1, Values(255, 0, 0));
  p.batch->AddFaceColor(p.face2, Values(255, 0, 0));
  EXPECT_EQ(none, ColourOf(p.face1));  // nothing is written before the end
  p.transactions->EndTransaction();
  EXPECT_EQ(1, p.batch->IsInTransaction());
  EXPECT_EQ(red, ColourOf(p.face1));
  EXPECT_EQ(red, ColourOf(p.face2));

  p.transactions->BeginTransaction();
  p.batch->SetFaceAction(2);
  p.batch->AddFaceColor(p.face1, KVOVisPropertiesValues());
  p.transactions->EndTransaction();
  EXPECT_EQ(none, ColourOf(p.face1));
  EXPECT_EQ(red, ColourOf(p.face2));

  // The end emptied the batch and reset its action: a face added without an action changes nothing,
  // and the faces of the former batch are not applied again.
  p.transactions->BeginTransaction();
  p.batch->AddFaceColor(p.face2, Values(0, 0, 255));
  p.transactions->EndTransaction();
  EXPECT_EQ(red, ColourOf(p.face2));
  EXPECT_EQ(none, ColourOf(p.face1));
}

TEST(KVOPartDoc, OneTransactionKeepsEachFacesOwnColourAndAction) {
  // One values set for the whole batch would give every face the colour given last, and one action
  // would clear a face just coloured: each face keeps what it was given.
  ColouredPart p;
  p.transactions->BeginTransaction();
  p.batch->SetFaceAction(1);
  p.batch->AddFaceColor(p.face1, Values(0, 0, 255));
  p.batch->AddFaceColor(p.face2, Values(0, 255, 0, 128));
  p.transactions->EndTransaction();
  EXPECT_EQ((Colour{0, 0, 255, 255}), ColourOf(p.face1));
  EXPECT_EQ((Colour{0, 255, 0, 128}), ColourOf(p.face2));

  p.transactions->BeginTransaction();
  p.batch->SetFaceAction(2);
  p.batch->AddFaceColor(p.face1, KVOVisPropertiesValues());
  p.batch->SetFaceAction(1);
  p.batch->AddFaceColor(p.face2, Values(10, 20, 30));
  p.batch->AddFaceColor(p.face1, Values(40, 50, 60));  // the same face again: its last call wins
  p.transactions->EndTransaction();
  EXPECT_EQ((Colour{40, 50, 60, 255}), ColourOf(p.face1));
  EXPECT_EQ((Colour{10, 20, 30, 255}), ColourOf(p.face2));
}

TEST(KVOPartDoc, TheBatchIsAppliedAtTheNextEndWhateverOpenedIt) {
  // Steps: "begin", "end", "action N", "add F R" (face F given red R), then each face's red afterwards.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    unsigned red1, red2;
  };
  const Case cases[] = {
      {"an end with no face keeps the action for the next batch",
       {"begin", "action 1", "end", "begin", "add 1 90", "end"},
       90,
       0},
      {"faces added outside a transaction wait for the next end",
       {"action 1", "add 1 80", "add 2 70", "begin", "end"},
       80,
       70},
      {"an action that is neither set nor remove discards the batch",
       {"begin", "action 3", "add 1 60", "end", "begin", "action 1", "add 2 50", "end"},
       0,
       50},
      {"a remove after a set in one batch clears only its faces",
       {"begin", "action 1", "add 1 40", "add 2 30", "action 2", "add 2 0", "end"},
       40,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColouredPart p;
    for (const std::string& step : c.steps) {
      std::istringstream words(step);
      std::string verb;
      int a = 0, b = 0;
      words >> verb >> a >> b;
      if (verb == "begin") {
        p.transactions->BeginTransaction();
      } else if (verb == "end") {
        p.transactions->EndTransaction();
      } else if (verb == "action") {
        p.batch->SetFaceAction(a);
      } else {
        ASSERT_EQ(S_OK, p.batch->AddFaceColor(a == 1 ? p.face1 : p.face2, Values(b, 0, 0)));
        EXPECT_EQ(0u, ColourOf(a == 1 ? p.face1 : p.face2).r) << "nothing is written before an end";
      }
    }
    EXPECT_EQ(c.red1, ColourOf(p.face1).r);
    EXPECT_EQ(c.red2, ColourOf(p.face2).r);
  }
}

TEST(KVOPrtContInit, OnlyAChangeToPendingIsPassedToThePart) {
  KVOPartBuilder b;
  KVOIWoxModifyShowTransaction_var container(b.Document()->FindContainer("KVOPrtCont"));
  KVOIWoxModifyShowTransaction_var part(Unk(b.Part()));
  ASSERT_TRUE(container);
  ASSERT_TRUE(part);
  EXPECT_EQ(MWoxModifyShowNone, container->GetModifyShowMode());
  container->SetModifyShowMode(MWoxModifyShowPending);
  EXPECT_EQ(MWoxModifyShowPending, container->GetModifyShowMode());
  EXPECT_EQ(MWoxModifyShowPending, part->GetModifyShowMode());
  // The part moved on without waking up (which would tell the container); asking for pending again
  // while the container is pending tells it nothing.
  part->SetModifyShowMode(MWoxModifyShowNone);
  container->SetModifyShowMode(MWoxModifyShowPending);
  EXPECT_EQ(MWoxModifyShowNone, part->GetModifyShowMode());
  // Other modes are only stored.
  container->SetModifyShowMode(MWoxModifyShowPendingWithoutGraphics);
  EXPECT_EQ(MWoxModifyShowPendingWithoutGraphics, container->GetModifyShowMode());
  EXPECT_EQ(MWoxModifyShowNone, part->GetModifyShowMode());
  container->SetModifyShowMode(MWoxModifyShowPending);
  EXPECT_EQ(MWoxModifyShowPending, part->GetModifyShowMode());
}

namespace {
struct SketchedPart {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* looseSketch = b.Sketch(b.Set("Geometrical Set.1", false), "Sketch.2");
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOIWoxSketchActivation_var site{Unk(b.Part())};
  SketchedPart() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    b.SetCurrent(pad);
  }
  ~SketchedPart() { KVOFrmEditor::SetCurrentEditor(nullptr); }
  KVOSpecFeature* Current() {
    return KVOSpecFeature::From(KVOIPrtPart_var(Unk(b.Part()))->GetCurrentFeature());
  }
};

// Runs a call while the editor's engine undoes a step.
class CallDuringUndo : public KVOUndoRecord {
 public:
  explicit CallDuringUndo(std::function<void()> call) : _call(std::move(call)) {}
  HRESULT Undo() override {
    _call();
    return S_OK;
  }
  HRESULT Redo() override { return S_OK; }

 private:
  std::function<void()> _call;
};
void DuringUndo(KVOFrmEditor* editor, std::function<void()> call) {
  KVODiaNoEngine* engine = editor->GetNoEngine();
  int t = engine->NewTransaction(0);
  engine->Log(KVOClassHandle<KVOUndoRecord>(new CallDuringUndo(std::move(call))).get());
  engine->CommitTransaction(t, t);
  ASSERT_EQ(S_OK, engine->Undo());
}
}  // namespace

TEST(KVOMechPartSite, ASketchIsCurrentWhileEditedAndStaysSoOnlyInAnOrderedSet) {
  struct Case {
    const char* name;
    KVOSpecFeature* SketchedPart::*sketch;
    KVOSpecFeature* SketchedPart::*currentAfter;
  };
  // In a body (an ordered set) the edited sketch stays current; elsewhere the former current feature
  // comes back.
  const Case cases[] = {{"in a body", &SketchedPart::sketch, &SketchedPart::sketch},
                        {"in a geometrical set", &SketchedPart::looseSketch, &SketchedPart::pad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SketchedPart p;
    ASSERT_TRUE(p.site);
    KVOSpecFeature* sketch = p.*c.sketch;
    EXPECT_EQ(E_FAIL, p.site->SketchDeactivated(Unk(sketch)));  // nothing under way
    EXPECT_EQ(E_FAIL, p.site->SketchActivated(NULL_var));
    ASSERT_EQ(S_OK, p.site->SketchActivated(Unk(sketch)));
    EXPECT_EQ(sketch, p.Current());
    EXPECT_EQ(E_FAIL, p.site->SketchActivated(Unk(sketch)));  // one edition at a time
    EXPECT_EQ(S_OK, p.site->SketchDeactivated(Unk(sketch)));
    EXPECT_EQ(p.*c.currentAfter, p.Current());
    EXPECT_EQ(E_FAIL, p.site->SketchDeactivated(Unk(sketch)));
  }
}

TEST(KVOMechPartSite, AnUndoLeavesTheCurrentFeatureAlone) {
  SketchedPart p;
  HRESULT activated = E_UNEXPECTED;
  DuringUndo(p.editor.get(), [&] { activated = p.site->SketchActivated(Unk(p.looseSketch)); });
  EXPECT_EQ(S_OK, activated);
  EXPECT_EQ(p.pad, p.Current());
  // The edition is under way all the same, and ends without touching the current feature either.
  p.b.SetCurrent(p.body);
  HRESULT deactivated = E_UNEXPECTED;
  DuringUndo(p.editor.get(), [&] { deactivated = p.site->SketchDeactivated(Unk(p.looseSketch)); });
  EXPECT_EQ(S_OK, deactivated);
  EXPECT_EQ(p.body, p.Current());
}

TEST(KVOMechPartSite, TellsWhetherThePartIsOnTheUIActivePath) {
  SketchedPart p;
  EXPECT_EQ(0, p.site->IsPartUIActive());
  KVOPathElement path(p.b.Document());
  path.AddChildElement(Unk(p.b.Part()));
  p.editor->SetUIActiveObject(path);
  EXPECT_EQ(1, p.site->IsPartUIActive());
}

TEST(KVOPrtShapePreInit, RunsOncePerPart) {
  KVOPartBuilder first, second;
  KVOIPrdVisuPreInit_var a(Unk(first.Part())), b(Unk(second.Part()));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(0, a->PreInit(0));  // no cached graphic stream to load
  EXPECT_EQ(1, a->PreInit(0));
  EXPECT_EQ(0, b->PreInit(0));
}

namespace {
struct Layout {
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOIWoxWindowManager_var manager;
  Layout() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOIWoxWindowManager* raw = nullptr;
    KVOZukPrivateServicesAccess::GetWindowManager(raw);
    manager.Attach(raw);
  }
  ~Layout() {
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
  KVOFrmWindow* Show(KVOFrmWindow* window) {
    layout->AddWindow(window);
    layout->SetCurrentWindow(window);
    return window;
  }
};

std::vector<IID> Identifiers(KVOIWoxWindowManager* manager) {
  std::list<IID> list{IID_KVOISpecObject};  // what an earlier call left: replaced
  EXPECT_EQ(S_OK, manager->GelAllVisuIID(list));
  return std::vector<IID>(list.begin(), list.end());
}
}  // namespace

TEST(KVOWoxWindowManager, TheCurrentWindowsVisualisationIdentifierOnlyFromAWindowOfTheProgram) {
  Layout l;
  ASSERT_TRUE(l.manager);
  struct Case {
    const char* name;
    std::function<void(Layout&)> show;
    HRESULT result;
    IID identifier;
  };
  const Case cases[] = {
      {"no window", [](Layout&) {}, E_FAIL, IID_KVOI3DGeoVisu},
      {"a window of the frame",
       [](Layout& l) { l.Show(new KVOFrmNavigGraphicWindow("Frame", l.editor.get(), Unk(l.b.Part()))); },
       E_FAIL, IID_KVOI3DGeoVisu},
      {"a graph window of the program",
       [](Layout& l) {
         l.Show(new KVOWoxGraphAnd3DWindow("Part1", Unk(l.b.Part()), l.editor.get(),
                                           KVOUnicodeString(MfDefault3DView), IID_KVOISpecObject));
       },
       S_OK, IID_KVOISpecObject},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(l);
    IID identifier = IID_KVOIBasicTool;
    EXPECT_EQ(c.result, l.manager->GetCurrentVisuIID(identifier));
    EXPECT_EQ(c.identifier, identifier);
    // Without several views the list holds the current window's identifier alone.
    EXPECT_EQ(std::vector<IID>{c.identifier}, Identifiers(l.manager));
    EXPECT_EQ(0, l.manager->IsMultiViewerActivated());
  }
}

namespace {
// Two customised views a body knows: the main one and an unfolded one shown through another
// visualisation interface; both customisations go with the test.
struct CustomisedViews {
  KVOTestView unfolded{"TestUnfolded"};
  CustomisedViews() {
    KVOMfViewDefs::DeclareViewCustomisation(KVOUnicodeString(MfDefault3DView), "Main", IID_KVOI3DGeoVisu);
    KVOMfViewDefs::DeclareViewCustomisation("TestUnfolded", "Unfolded", IID_KVOISpecObject);
  }
  ~CustomisedViews() { KVOMfViewDefs::WithdrawViewCustomisation(KVOUnicodeString(MfDefault3DView)); }
};

// The manager is the process's: a tool it keeps is let go at the end, so that no test sees another's.
// The views outlive the windows that show them.
struct ManagedTool : CustomisedViews, Layout {
  KVOIMfViewManager_var tool{Unk(b.MainBody())};
  KVOFrmWindow* frameWindow = nullptr;
  ~ManagedTool() {
    if (!frameWindow) frameWindow = Show(new KVOFrmNavigGraphicWindow("Frame", editor.get(), Unk(b.Part())));
    manager->SwitchViewInsideWindow(frameWindow, KVOUnicodeString(MfDefault3DView), tool.get());
  }
  void ShowGraphWindow() {
    Show(new KVOWoxGraphAnd3DWindow("Part1", Unk(b.Part()), editor.get(), KVOUnicodeString(MfDefault3DView),
                                    IID_KVOI3DGeoVisu));
  }
  void ShowFrameWindow() {
    frameWindow = Show(new KVOFrmNavigGraphicWindow("Frame", editor.get(), Unk(b.Part())));
  }
};
}  // namespace

TEST(KVOWoxWindowManager, MultiViewIsActiveWithSeveralWindowsOrOneBesideARecordedView) {
  struct Case {
    const char* name;
    bool fromGraphWindow;  // else from a window of the frame, whose view is then recorded
    std::vector<const char*> views;
    int windows;
    int active;
  };
  const Case cases[] = {
      {"one window, no recorded view", true, {MfDefault3DView}, 1, 0},
      {"two windows", true, {MfDefault3DView, "TestUnfolded"}, 2, 1},
      {"no window, a recorded view", false, {MfDefault3DView}, 0, 0},
      {"one window beside a recorded view", false, {"TestUnfolded"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagedTool t;
    ASSERT_TRUE(t.tool);
    EXPECT_EQ(0, t.manager->IsMultiViewerActivated());
    if (c.fromGraphWindow)
      t.ShowGraphWindow();
    else
      t.ShowFrameWindow();
    int before = t.layout->GetWindowCount();
    for (const char* view : c.views)
      EXPECT_EQ(S_OK, t.manager->ActivateMultiViewerForTool(t.tool.get(), KVOUnicodeString(view)));
    int made = t.layout->GetWindowCount() - before;
    EXPECT_EQ(c.windows, made + (c.fromGraphWindow ? 1 : 0));
    EXPECT_EQ(c.active, t.manager->IsMultiViewerActivated());
  }
}

TEST(KVOWoxWindowManager, AllIdentifiersStartWithTheCurrentWindowsThenTheOtherViews) {
  ManagedTool t;
  t.ShowGraphWindow();
  ASSERT_EQ(S_OK, t.manager->ActivateMultiViewerForTool(t.tool.get(), KVOUnicodeString(MfDefault3DView)));
  ASSERT_EQ(S_OK, t.manager->ActivateMultiViewerForTool(t.tool.get(), "TestUnfolded"));
  // The unfolded view's window was made and activated.
  EXPECT_EQ((std::vector<IID>{IID_KVOISpecObject, IID_KVOI3DGeoVisu}), Identifiers(t.manager));
  IID current = IID_KVOIBasicTool;
  EXPECT_EQ(S_OK, t.manager->GetCurrentVisuIID(current));
  EXPECT_EQ(IID_KVOISpecObject, current);
}

TEST(KVOWoxWindowManager, ActivatingAToolFailsWithoutAViewManagerAPartOrAWindow) {
  ManagedTool t;
  EXPECT_EQ(E_FAIL, t.manager->ActivateMultiViewerForTool(nullptr, KVOUnicodeString(MfDefault3DView)));
  EXPECT_EQ(S_OK, t.manager->SwitchViewInsideWindow(nullptr, KVOUnicodeString(MfDefault3DView), nullptr));
  // A view that cannot be shown (no display name, no visualisation interface) opens no window: that
  // is a failure, not a success with nothing on screen.
  KVOTestView notShowable("TestNotShowable");
  t.ShowGraphWindow();
  int before = t.layout->GetWindowCount();
  EXPECT_EQ(E_FAIL, t.manager->ActivateMultiViewerForTool(t.tool.get(), "TestNotShowable"));
  EXPECT_EQ(E_FAIL, KVOWoxAddViewForTool(t.tool.get(), "TestNotShowable"));
  EXPECT_EQ(before, t.layout->GetWindowCount());
  EXPECT_EQ(0, t.manager->IsMultiViewerActivated());
}

TEST(KVOWoxSwitchViewForTool, WhileSeveralViewsAreOpenTheWindowOfTheChosenViewStays) {
  ManagedTool t;
  t.ShowGraphWindow();
  KVOFrmWindow* mainWindow = t.layout->GetCurrentWindow();
  ASSERT_EQ(S_OK, t.manager->ActivateMultiViewerForTool(t.tool.get(), KVOUnicodeString(MfDefault3DView)));
  ASSERT_EQ(S_OK, t.manager->ActivateMultiViewerForTool(t.tool.get(), "TestUnfolded"));
  ASSERT_EQ(1, t.manager->IsMultiViewerActivated());
  int windows = t.layout->GetWindowCount();
  // From the unfolded view's window, back to the main view: its window comes to the front and the
  // other one goes.
  EXPECT_EQ(S_OK, KVOWoxSwitchViewForTool(t.tool.get(), KVOUnicodeString(MfDefault3DView), 0));
  EXPECT_EQ(mainWindow, t.layout->GetCurrentWindow());
  EXPECT_EQ(windows - 1, t.layout->GetWindowCount());
  EXPECT_EQ(0, t.manager->IsMultiViewerActivated());
  KVOUnicodeString recorded;
  t.tool->GetCurrentView(recorded);
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), recorded);
}
