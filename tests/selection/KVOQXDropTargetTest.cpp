// The part editor's drop target: which drops it leaves to the frame's copy, which it reorders (after a
// feature, inside a body or set), which it refuses with the invalid-destination message, and what a
// handled drop leaves behind: the in-work object, one update of the part, the part's former buffering;
// the replace of the input a grab stands for; and while dragging, the effect over each rep and the
// preview of a form feature placed at the point under the cursor.
#include <gtest/gtest.h>

#include <cmath>
#include "BagPourDragAndDrop.h"
#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVOCCPClipboard.h"
#include "KVOError.h"
#include "KVOFormat.h"
#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementNormale.h"
#include "KVOGraphicPathElement.h"
#include "KVOHSO.h"
#include "KVOISpecAttrAccess.h"

#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOBRepDecode.h"
#include "KVOCSO.h"
#include "KVOCommandSelector.h"
#include "KVOEDruDragAndDropAdaptor.h"
#include "KVOExecLogRecord.h"
#include "KVOFrmDragSession.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmObjectEditor.h"
#include "KVOGofLevelManager.h"
#include "KVOIExecLogEnv.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtPart.h"
#include "KVOInteractiveApplication.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOQXDropSource.h"
#include "KVOQXDropTarget.h"
#include "KVOSpecFeature.h"
#include "KVOUdfInstantiationError.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The path from the part down to the feature, through its fathers.
KVOClassHandle<KVOPathElement> PathTo(KVOSpecFeature* f) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  // Climbing from the feature and adding each father above the last leaves the feature as the
  // leaf. For Inner the path reads part, Geometrical Set.1, Point.3, Inner.
  for (KVOSpecFeature* up = f; up; up = up->GetFatherFeature()) path->AddFatherElement(U(up));
  return path;
}

// Joins the aliases in tree order with single spaces, so one string comparison checks both which
// children are there and their order.
std::string Children(KVOSpecFeature* father) {
  std::string names;
  for (KVOSpecFeature* c : father->GetChildren()) names += (names.empty() ? "" : " ") + c->GetAlias().str();
  return names;
}

// Counts the update records since the journal was last cleared. The count runs on through the
// cases of a loop, so a test that expects one update per case compares with the value taken before
// the drop.
int Updates() {
  int n = 0;
  for (const KVOExecLogRecord* r : KVOIExecLogEnv::Records()) n += r->GetOperation() == "Update" ? 1 : 0;
  return n;
}

// A part UI-active in an editor with the part editor's drag source and drop target; the main body holds
// a pad and a pocket, Body.2 a pad, the set three points (Point.3 holding a set of its own), the part a
// formula and a relation set with another. The update mode is automatic and the journal on.
struct DropTest : ::testing::Test {
  // Builds the model first, then installs the layout, selector and editor, then sets the switches
  // and starts the journal. Tests begin with a part that is up to date and with no refusal or
  // update on record.
  DropTest() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    pocket = b.Pocket(b.MainBody(), "Pocket.1", b.Sketch(b.MainBody(), "Sketch.2"));
    body2 = b.Body("Body.2");
    pad2 = b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.3"));
    set = b.Set("Geometrical Set.1", false);
    p1 = b.Point(set, "Point.1", 0, 0, 0);
    p2 = b.Point(set, "Point.2", 1, 0, 0);
    p3 = b.Point(set, "Point.3", 2, 0, 0);
    inner = b.Set("Inner", false, p3);
    formula = b.Add(b.Part(), "Formula", "Formula.1");
    relations = b.Add(b.Part(), "RelationSet", "Relations.1");
    related = b.Add(relations, "Formula", "Formula.2");
    // Updated here, before the journal starts, so that building the model adds nothing to what
    // Updates() counts.
    KVOMfUpdateEngine::Update(b.Part());
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetDropSource(source.get());
    editor->SetDropTarget(target.get());
    editor->SetUIActiveObject(KVOPathElement(U(b.Part())));
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 1);
    // Drops are reordered only with this switch on; at 0 the same drop goes to the frame. The
    // destructor puts it back to 0 because the setting outlives the fixture.
    KVOGofLevelManager::SetReorderInDragAndDrop(1);
    KVOUdfInstantiationError::ClearDisplays();
    KVOIExecLogEnv::ClearLog();
    KVOIExecLogEnv::StartLog();
  }
  ~DropTest() override {
    // A test may end with a drag still open, so it is cancelled while the editor, source and
    // target still exist.
    drag.Cancel();
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
    KVOGofLevelManager::SetReorderInDragAndDrop(0);
    KVOUdfInstantiationError::ClearDisplays();
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 0);
    editor->Close();
    app.RunIdle();
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    // The current editor, default selector and current layout are global and refer to objects this
    // fixture holds. They are reset so that the next test does not find them after the members are
    // destroyed.
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
    KVOFrmLayout::SetCurrentLayout(nullptr);
  }
  KVOMechPartModelEvent* Events() {
    return KVOImplAs<KVOMechPartModelEvent>(KVOIModelEvents_var(U(b.Part())).get());
  }
  // Drags the feature (or the path given) onto the path; the effect the drop ended with.
  unsigned long Drop(KVOPathElement& from, KVOPathElement& onto, unsigned long keys = 0,
                     unsigned long allowed = KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy) {
    EXPECT_EQ(S_OK, drag.Start(from));
    // 99 is none of the effects the tests expect, so a result of EffectNone must have been written
    // during the drag.
    unsigned long effect = 99;
    drag.Over(onto, effect, keys, allowed);
    // Cleared between the hover and the drop, so the calls BaseDropped() searches come from the
    // drop alone.
    target->ClearCalls();
    drag.Drop(effect, keys, allowed);
    return effect;
  }
  unsigned long Drop(KVOSpecFeature* dragged, KVOSpecFeature* onto, unsigned long keys = 0,
                     unsigned long allowed = KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy) {
    // The two paths are temporaries that live until the end of this statement, which covers the
    // whole drag.
    return Drop(*PathTo(dragged).get(), *PathTo(onto).get(), keys, allowed);
  }
  // Whether the frame's default drop ran.
  bool BaseDropped() const {
    // Reads the calls the target recorded since the last clear. A drop handled as a reorder or a
    // replace leaves no DropOverRep among them.
    for (const KVOFrmDropTarget::Call& c : target->GetCalls())
      if (c.name == "DropOverRep") return true;
    return false;
  }
  // Counts the messages shown since the last ClearDisplays(). Tests use it to tell a refused drop
  // from one that was handled or ended silently.
  size_t Refusals() const { return KVOUdfInstantiationError::GetDisplays().size(); }

  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOPartBuilder b;
  KVOSpecFeature *pad, *pocket, *body2, *pad2, *set, *p1, *p2, *p3, *inner, *formula, *relations, *related;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmObjectEditor(static_cast<KVOIProviders*>(b.Document()))};
  KVOClassHandle<KVOQXDropSource> source{new KVOQXDropSource(editor.get())};
  KVOClassHandle<KVOQXDropTarget> target{new KVOQXDropTarget(editor.get())};
  // Declared last, so it is destroyed first, before the editor it drags in. The source and target
  // likewise come after the editor they are built on.
  KVOFrmDragSession drag{editor.get()};
};
}  // namespace

TEST_F(DropTest, DropsTheFrameCopiesAreLeftToItUnchanged) {
  struct Case {
    const char* name;
    int levelSwitch;
    unsigned long keys, allowed;
  };
  const unsigned long moveOrCopy = KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy;
  // Each row changes one condition of a drop that would otherwise be handled: the switch, the
  // control key or the allowed effects. With none of them changed, Point.1 dropped on Point.3
  // would move into Inner.
  const Case cases[] = {
      {"level switch off", 0, 0, moveOrCopy},
      {"control held", 1, KVOFrmDropTarget::KeyControl, moveOrCopy},
      {"no move allowed", 1, 0, KVOFrmDropTarget::EffectCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOGofLevelManager::SetReorderInDragAndDrop(c.levelSwitch);
    Drop(p1, p3, c.keys, c.allowed);
    EXPECT_TRUE(BaseDropped());
    EXPECT_EQ(0, Updates());
    EXPECT_EQ(p1->GetFatherFeature(), set) << "not moved";
  }
}

TEST_F(DropTest, HandledDropsReorderWhereTheDestinationSays) {
  struct Case {
    const char* name;
    KVOSpecFeature *DropTest::*dragged, *DropTest::*onto, *DropTest::*father;
    const char* children;  // of the father, after the drop
  };
  // Starting from Point.1 Point.2 Point.3, the first drop puts Point.1 behind Point.2. The second
  // sends it into Inner, because Point.3 holds a set, which leaves Point.2 Point.3. The third
  // brings it back at the end of the set, and the fourth moves Formula.1 from the part to just
  // behind Point.2. Changing or reordering a row therefore changes the strings expected below it.
  const Case cases[] = {
      {"feature after a feature", &DropTest::p1, &DropTest::p2, &DropTest::set, "Point.2 Point.1 Point.3"},
      {"feature into the set of a feature", &DropTest::p1, &DropTest::p3, &DropTest::inner, "Point.1"},
      {"feature into a set", &DropTest::p1, &DropTest::set, &DropTest::set, "Point.2 Point.3 Point.1"},
      {"relation outside a relation set", &DropTest::formula, &DropTest::p2, &DropTest::set,
       "Point.2 Formula.1 Point.3 Point.1"},
  };  // each case drops on what the cases before it left
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropTest& t = *this;
    // Set before the drop so that the later check proves that this mode was restored, whatever
    // mode the drop itself works in.
    Events()->SetBufferingMode(KVOMechPartModelEvent::DeletionsOnly);
    const int updates = Updates();
    EXPECT_EQ(KVOFrmDropTarget::EffectNone, Drop(t.*c.dragged, t.*c.onto));
    EXPECT_FALSE(BaseDropped());
    EXPECT_EQ(0u, Refusals());
    EXPECT_EQ(updates + 1, Updates()) << "the part updated once";
    EXPECT_EQ(KVOMechPartModelEvent::DeletionsOnly, Events()->GetBufferingMode()) << "the former mode";
    if (c.father) {
      EXPECT_EQ(t.*c.father, (t.*c.dragged)->GetFatherFeature());
      EXPECT_EQ(c.children, Children(t.*c.father));
    }
    // Lets idle work run before the next row, so that nothing a drop may have left pending falls
    // into the following one.
    app.RunIdle();
  }
}

TEST_F(DropTest, ABodyDroppedOnABodyGoesInsideItAndBecomesTheInWorkObject) {
  EXPECT_EQ(KVOFrmDropTarget::EffectNone, Drop(body2, b.MainBody()));
  EXPECT_EQ(b.MainBody(), body2->GetFatherFeature());
  EXPECT_EQ(body2, b.MainBody()->GetChildren().back()) << "at the end of its features";
  KVOISpecObject_var current = KVOIPrtPart_var(U(b.Part()))->GetCurrentFeature();
  // U() passes through the same interface as the variable holds, so the two pointers can be
  // compared directly.
  EXPECT_EQ(U(body2), current.get());
  EXPECT_EQ(1, Updates());
}

TEST_F(DropTest, DropsLeftToTheFrame) {
  KVOPartBuilder other;
  // This point lives under a second builder's part, so the path dropped on has a different root
  // from the dragged one.
  KVOSpecFeature* foreign = other.Point(other.Set("Elsewhere", false), "Point.9", 0, 0, 0);
  struct Case {
    const char* name;
    KVOSpecFeature *dragged, *onto;
  };
  const Case cases[] = {
      {"into another part", p1, foreign},
      {"a relation of a relation set", related, p1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before the drop, because the rows have different fathers: the set for Point.1, the
    // relation set for Formula.2.
    KVOSpecFeature* father = c.dragged->GetFatherFeature();
    Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    Drop(c.dragged, c.onto);
    EXPECT_TRUE(BaseDropped());
    EXPECT_EQ(father, c.dragged->GetFatherFeature());
    EXPECT_EQ(0, Updates());
    EXPECT_EQ(KVOMechPartModelEvent::Immediate, Events()->GetBufferingMode());
  }
}

namespace {
// Fillets on the edges of Pad.1 (each edge a B-Rep feature under the pad), grabbed and dropped by edges
// of its result. Faces 3 and 5 of the pad meet at edge 1, faces 4 and 6 at edge 4.
struct ReplaceTest : DropTest {
  // Writes the name by which an input designates a cell of the pad. With a pad whose id is 12,
  // Cell("Edge", 4) is "Edge:(F12;4)".
  std::string Cell(const char* kind, int n) const {
    return std::string(kind) + ":(F" + std::to_string(pad->GetId()) + ";" + std::to_string(n) + ")";
  }
  KVOSpecFeature* Designating(const char* lateType, const char* kind, int n) {
    // The designating feature sits under the pad, not under the fillet. The fillet reaches it only
    // through its Inputs list, with the cell told by Master and Name.
    KVOSpecFeature* f = b.Add(pad, lateType, "");
    f->SetFeatureAttr("Master", pad);
    f->SetStringAttr("Name", Cell(kind, n));
    return f;
  }
  KVOSpecFeature* Fillet(const char* alias, std::vector<int> edges, const char* lateType = "Fillet",
                         const char* kind = "Edge") {
    KVOSpecFeature* fillet = b.Add(b.MainBody(), lateType, alias);
    // Inputs are appended in the order of the list, so a position in it is also the position in
    // Inputs. The first letter of the kind selects the edge or the face type, which lets the same
    // helper build a draft on faces.
    for (int n : edges)
      fillet->AppendFeatureAttr("Inputs",
                                Designating(*kind == 'E' ? "FeatureREDGE" : "FeatureRSUR", kind, n));
    return fillet;
  }
  // The feature's path down to a cell of the pad's result.
  KVOClassHandle<KVOPathElement> OnCell(KVOSpecFeature* feature, const char* kind, int n) {
    KVOClassHandle<KVOPathElement> path = PathTo(feature);
    // The cell goes below the feature as the new leaf: the path says which feature is dragged, and
    // its leaf says where it was grabbed. The last argument is 1 for an edge and 2 for a face.
    path->AddChildElement(KVOBRepAccessOf(pad, Cell(kind, n).c_str(), *kind == 'E' ? 1 : 2).get());
    return path;
  }
  // The cells the feature's inputs designate, in order.
  static std::string Inputs(KVOSpecFeature* feature) {
    std::string names;
    for (KVOSpecFeature* input : feature->GetFeatureListAttr("Inputs")) {
      const KVOSpecAttribute* name = input->FindAttribute("Name");
      // An input without a Name shows as "?", so it still takes up its place in the list instead
      // of shifting the others.
      names += (names.empty() ? "" : " ") + (name ? name->stringValue : std::string("?"));
    }
    return names;
  }
  // Builds the expected text in the format of Inputs(), so the two compare as strings. With pad id
  // 12, edges 1 and 5 give "Edge:(F12;1) Edge:(F12;5)".
  std::string Names(std::vector<std::pair<const char*, int>> cells) const {
    std::string names;
    for (auto& [kind, n] : cells) names += (names.empty() ? "" : " ") + Cell(kind, n);
    return names;
  }
  // Drags the features grabbed by those paths, the last one grabbed last.
  unsigned long DropGrabbed(std::vector<KVOClassHandle<KVOPathElement>> grabbed, KVOPathElement& onto) {
    KVOCSO* cso = editor->GetCSO();
    // The selection is emptied first, so only the given paths are dragged, in their order. The
    // drag then starts from the last path, whose cell is the grab used to match inputs.
    cso->Empty();
    for (auto& path : grabbed) cso->AddElement(path.get());
    return Drop(*grabbed.back().get(), onto);
  }
};
}  // namespace

TEST_F(ReplaceTest, TheInputTheGrabStandsForIsReplacedByTheCellDroppedOn) {
  struct Case {
    const char* name;
    std::vector<int> edges;
    int grabbed, onto;
    std::vector<std::pair<const char*, int>> after;
  };
  // In the second row the grabbed edge 4 lies on faces 4 and 6. Input edge 1 lies on faces 3 and 5
  // and does not match, input edge 4 does, so the second position receives edge 5. The third row
  // matches the first position in the same way. In the first row edge 7 is not an input, yet the
  // sole input is replaced.
  const Case cases[] = {
      {"a single input needs no matching", {1}, 7, 4, {{"Edge", 4}}},
      {"the common edge of the grabbed edge's faces", {1, 4}, 4, 5, {{"Edge", 1}, {"Edge", 5}}},
      {"the first of the inputs", {1, 4}, 1, 6, {{"Edge", 6}, {"Edge", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOSpecFeature* fillet = Fillet(c.name, c.edges);
    // The fillet is new for each row but the journal runs on, so the count before the drop is the
    // base for the expected single update.
    const int updates = Updates();
    EXPECT_EQ(KVOFrmDropTarget::EffectNone,
              DropGrabbed({OnCell(fillet, "Edge", c.grabbed)}, *OnCell(pad, "Edge", c.onto).get()));
    EXPECT_EQ(Names(c.after), Inputs(fillet));
    EXPECT_FALSE(BaseDropped());
    EXPECT_EQ(0u, Refusals());
    EXPECT_EQ(updates + 1, Updates());
    EXPECT_EQ(b.MainBody(), fillet->GetFatherFeature()) << "not moved";
    app.RunIdle();
  }
}

TEST_F(ReplaceTest, AnAmbiguousGrabOrAnotherKindOfCellIsRefusedAndReplacesNothing) {
  struct Case {
    const char* name;
    const char *lateType, *kind;
    std::vector<int> inputs;
    const char* grabbedKind;
    int grabbed;
    const char* ontoKind;
    int onto;
  };
  // The rows fail for different reasons. With two edge inputs, a grabbed face points to neither of
  // them. With one face input no matching is needed, but the cell dropped on is an edge, which
  // cannot take the place of a face.
  const Case cases[] = {
      {"a face grabbed matches no edge", "Fillet", "Edge", {1, 4}, "Face", 1, "Edge", 5},
      {"a face input dropped on an edge", "Draft", "Face", {2}, "Face", 2, "Edge", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOSpecFeature* feature = Fillet(c.name, c.inputs, c.lateType, c.kind);
    const std::string before = Inputs(feature);
    // Cleared per row, so the one refusal expected below belongs to this drop and not to the row
    // before.
    KVOUdfInstantiationError::ClearDisplays();
    DropGrabbed({OnCell(feature, c.grabbedKind, c.grabbed)}, *OnCell(pad, c.ontoKind, c.onto).get());
    EXPECT_EQ(before, Inputs(feature));
    EXPECT_EQ(1u, Refusals());
    EXPECT_FALSE(BaseDropped());
    EXPECT_EQ(0, Updates());
  }
}

TEST_F(ReplaceTest, TheFirstDraggedFeatureRefusedBlocksTheNext) {
  KVOSpecFeature* ambiguous = Fillet("Fillet.1", {1, 4});
  KVOSpecFeature* single = Fillet("Fillet.2", {7});
  // Edge 7, grabbed last, stands for none of the first fillet's edges.
  DropGrabbed({OnCell(ambiguous, "Edge", 1), OnCell(single, "Edge", 7)}, *OnCell(pad, "Edge", 5).get());
  EXPECT_EQ(Names({{"Edge", 1}, {"Edge", 4}}), Inputs(ambiguous));
  // Fillet.2 has a single input and would be replaced if dragged alone. It keeps edge 7 because
  // the refusal of Fillet.1 ends the whole drop, which also explains why one message is shown and
  // not two.
  EXPECT_EQ(Names({{"Edge", 7}}), Inputs(single));
  EXPECT_EQ(1u, Refusals());
}

TEST_F(ReplaceTest, AChoiceCarriedToAFeatureWithFewerInputsIsNoChoiceThere) {
  // The grab on edge 4 chooses the second input of the first fillet; that position is carried to the
  // second fillet, which has one input only: that one is replaced as if nothing was carried.
  KVOSpecFeature* first = Fillet("Fillet.1", {1, 4});
  KVOSpecFeature* second = Fillet("Fillet.2", {7});
  EXPECT_EQ(KVOFrmDropTarget::EffectNone, DropGrabbed({OnCell(first, "Edge", 4), OnCell(second, "Edge", 4)},
                                                      *OnCell(pad, "Edge", 5).get()));
  EXPECT_EQ(Names({{"Edge", 1}, {"Edge", 5}}), Inputs(first));
  EXPECT_EQ(Names({{"Edge", 5}}), Inputs(second));
  // The position is read through a static call and so could outlive a drop. It must be back at 0,
  // or the choice made here would decide an input in the next drag.
  EXPECT_EQ(0, KVOQXDropTarget::GetCandidateIndex());

  // Carried to a feature with enough inputs, the position is taken without matching again.
  KVOSpecFeature* third = Fillet("Fillet.3", {1, 4});
  // Neither of these inputs is the grabbed edge 4, so matching again would find nothing. The
  // carried second position alone explains why edge 6 becomes edge 3 while edge 2 stays.
  KVOSpecFeature* fourth = Fillet("Fillet.4", {2, 6});
  DropGrabbed({OnCell(third, "Edge", 4), OnCell(fourth, "Edge", 4)}, *OnCell(pad, "Edge", 3).get());
  EXPECT_EQ(Names({{"Edge", 1}, {"Edge", 3}}), Inputs(third));
  EXPECT_EQ(Names({{"Edge", 2}, {"Edge", 3}}), Inputs(fourth)) << "the second input, as chosen for the first";
}

TEST_F(DropTest, ABodyHoldingAContextualFeatureIsRefusedOnAnotherTool) {
  KVOSpecFeature* fillet = b.Add(body2, "Fillet", "Fillet.2");
  KVOSpecFeature* edge = b.Add(pad2, "FeatureREDGE", "");
  edge->SetFeatureAttr("Master", pad2);
  edge->SetStringAttr("Name", "Edge:(F" + std::to_string(pad2->GetId()) + ";1)");
  // The fillet's input is an edge of Pad.2, inside the same body. This is what makes the body
  // refused here, while a body without such a feature is accepted on the main body in an earlier
  // test.
  fillet->AppendFeatureAttr("Inputs", edge);
  Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  Drop(body2, p1);
  EXPECT_EQ(b.Part(), body2->GetFatherFeature());
  ASSERT_EQ(1u, Refusals());
  EXPECT_EQ("The element cannot be dropped there.", KVOUdfInstantiationError::GetDisplays()[0]);
  EXPECT_FALSE(BaseDropped());
  EXPECT_EQ(0, Updates());
  EXPECT_EQ(KVOMechPartModelEvent::Immediate, Events()->GetBufferingMode());
}

TEST_F(DropTest, AUserFeatureDropsItselfOrShowsWhyNot) {
  KVOSpecFeature* udf = b.Add(set, "UserFeature", "UserFeature.1");
  EXPECT_EQ(KVOFrmDropTarget::EffectNone, Drop(udf, p1));
  EXPECT_EQ("Point.1 UserFeature.1 Point.2 Point.3", Children(set));
  EXPECT_EQ(0u, Refusals());
  // The part is not updated by the target in this case: the user feature carries out its own drop,
  // and the usual single update after a handled drop does not follow.
  EXPECT_EQ(0, Updates()) << "its own drop";
  // Dropping the feature on itself makes its own drop fail. The message shown then names the
  // feature, unlike the general invalid-destination text.
  Drop(udf, udf);
  ASSERT_EQ(1u, Refusals());
  EXPECT_EQ("The user feature UserFeature.1 cannot be placed there.",
            KVOUdfInstantiationError::GetDisplays()[0]);
  EXPECT_FALSE(BaseDropped());
}

namespace {
// A feature with its own drag-and-drop that takes the adaptor's: it is its own copy/paste behaviour.
class AdaptedFeature : public KVOEDruDragAndDropAdaptor, public KVOIMechanicalCCP {
  KVO_OWN_INTERFACES(AdaptedFeature, KVOBaseUnknown, KVOIDruDragAndDrop, KVOIMechanicalCCP)
 public:
  explicit AdaptedFeature(int droppable) : _droppable(droppable) {}
  HRESULT GetInputs(KVOListValKVOBaseUnknown_var&) override { return S_OK; }
  // This answer decides the validity the adaptor reports: 1 leads to S_OK and 0 to E_FAIL.
  int CanBeDroppedOn(KVOPathElement*) override { return _droppable; }
  HRESULT GetDirection(KVOMathVector&) override { return E_FAIL; }
  int CanBeCopied() override { return 1; }

 private:
  int _droppable;
};
// Has no copy/paste behaviour to ask, so the adaptor must refuse the element instead of accepting
// it by default.
class PlainFeature : public KVOEDruDragAndDropAdaptor {};
}  // namespace

TEST(KVOEDruDragAndDropAdaptor, AcceptsWhereTheCopyBehaviourDoesAndNeverDropsItself) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  KVOClassHandle<AdaptedFeature> droppable(new AdaptedFeature(1)), refused(new AdaptedFeature(0));
  KVOClassHandle<PlainFeature> plain(new PlainFeature);
  struct Case {
    KVOEDruDragAndDropAdaptor* feature;
    HRESULT valid;
  };
  for (const Case& c :
       {Case{droppable.get(), S_OK}, Case{refused.get(), E_FAIL}, Case{plain.get(), E_FAIL}}) {
    // A non-null marker that must not be dereferenced. Finding null afterwards proves that the
    // call wrote the output itself, which a variable starting at null could not show.
    KVOError* error = reinterpret_cast<KVOError*>(1);
    EXPECT_EQ(c.valid, c.feature->IsElementValidForDrop(path.get(), error));
    EXPECT_EQ(nullptr, error);
    error = reinterpret_cast<KVOError*>(1);
    // Expected to fail even for the feature that accepts the element, since being valid for a drop
    // and carrying it out are separate answers.
    EXPECT_EQ(E_FAIL, c.feature->DoDragAndDrop(path.get(), error));
    EXPECT_EQ(nullptr, error);
  }
}

namespace {
// Drags over Point.1 picked at P with the normal N, carrying a rep centred at G = (1, 2, 3).
struct PreviewTest : DropTest {
  // Runs after the members are built, when the rep exists. Its bounds must be computed before a
  // drag, since the preview is placed by the centre of the rep.
  PreviewTest() { rep->ComputeBoundingElement(); }
  // Starts the drag of the feature with the rep it is shown by.
  void Start(KVOSpecFeature* f) {
    // A failed assertion here leaves only this helper, not the test that called it, so the lines
    // after Start() still run.
    ASSERT_EQ(S_OK, drag.Start(*PathTo(f).get()));
    KVOCCPClipboard::Get(KVOCCPClipboard::Drag)->SetFormat(SpecBindNativeFormat("Rep"), rep.get());
  }
  unsigned long Over(KVOSpecFeature* onto, const KVOMathVector& p, const KVOMathVector& n,
                     unsigned long keys = 0) {
    KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
    for (KVOSpecFeature* up = onto; up; up = up->GetFatherFeature()) path->AddFatherElement(U(up));
    // Unlike PathTo(), this builds a graphic path, which can also carry the picked point and
    // normal. The normal is passed with the length the test gives, so cases can use vectors that
    // are not of unit length.
    path->SetIntersection(new KVOGraphicElementIntersection(float(p.x), float(p.y), float(p.z)));
    path->SetNormal(new KVOGraphicElementNormale(float(n.x), float(n.y), float(n.z)));
    unsigned long effect = 99;
    EXPECT_EQ(S_OK, drag.Over(*path.get(), effect, keys));
    return effect;
  }
  // The preview the highlighted set holds, or null.
  BagPourDragAndDrop* Preview() {
    KVOHSO* highlighted = editor->GetHSO();
    auto* path =
        highlighted->GetSize() == 1 ? KVOImplAs<KVOPathElement>(highlighted->GetElement(1), 0) : nullptr;
    // A preview counts only as the sole highlighted element, on a path of exactly two elements:
    // the part, then the preview. Another highlighted path gives null.
    if (!path || path->GetSize() != 2 || path->GetElement(1)->GetImpl(0) != U(b.Part())) return nullptr;
    return KVOImplAs<BagPourDragAndDrop>(path->GetLeafElement(), 0);
  }
  // Where the preview's placement takes the point.
  KVOMathVector Placed(const KVOMathVector& x) {
    BagPourDragAndDrop* preview = Preview();
    auto* bag = preview ? dynamic_cast<KVO3DBagRep*>(preview->BuildRep()) : nullptr;
    // Without a preview the result is a point far from the expected ones, so the comparison fails
    // with numbers and no null pointer is followed.
    if (!bag) return KVOMathVector(-999, -999, -999);
    KVOMathPointf placed = bag->GetMatrix().Apply(KVOMathPointf(float(x.x), float(x.y), float(x.z)));
    return KVOMathVector(placed.x, placed.y, placed.z);
  }
  // The placement passes through single-precision points, so coordinates are compared within a
  // tolerance and not for equality.
  static void Near(const KVOMathVector& expected, const KVOMathVector& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5);
    EXPECT_NEAR(expected.y, actual.y, 1e-5);
    EXPECT_NEAR(expected.z, actual.z, 1e-5);
  }
  // The two reals of the feature's "_TmpTransfo".
  static std::vector<double> Placement(KVOSpecFeature* f) {
    KVOISpecAttrAccess_var attributes(U(f));
    KVOHandle<KVOISpecAttrKey> key;
    key.Attach(attributes->GetAttrKey("_TmpTransfo"));
    std::vector<double> values;
    // The list is read from position 1 to its size. If the feature has no such attribute the key
    // is null and the result is empty, which differs from the expected pair.
    for (int i = 1; key && i <= attributes->GetListSize(key.get()); ++i)
      values.push_back(attributes->GetListDouble(key.get(), i));
    return values;
  }
  const KVOMathVector g{1, 2, 3};
  // The two ends are (0, 1, 2) and (2, 3, 4), so the middle of the bounds is (1, 2, 3), the value
  // of g. Changing one means changing the other.
  static constexpr float kSegment[6] = {0, 1, 2, 2, 3, 4};
  KVOClassHandle<KVO3DLineRep> rep{new KVO3DLineRep(kSegment)};
};
}  // namespace

TEST_F(PreviewTest, AFormFeatureIsPlacedAtThePointAndTurnedFromItsDirectionToTheNormal) {
  struct Case {
    const char* name;
    KVOMathVector direction, normal;
    KVOMathVector turned;  // where the direction goes
  };
  // In the quarter turn, g goes to (10, 20, 30) and g + z, which is (1, 2, 4), goes to (11, 20,
  // 30): z has become x, whatever the length of the normal. In the last row the cosine is -1/√2,
  // hence 135 degrees. A direction opposite to the normal is kept as it is and not flipped.
  const Case cases[] = {
      {"along the normal: moved only", {0, 0, 1}, {0, 0, 2}, {0, 0, 1}},
      {"against the normal: moved only", {0, 0, 1}, {0, 0, -1}, {0, 0, 1}},
      {"a quarter turn", {0, 0, 1}, {3, 0, 0}, {1, 0, 0}},
      {"a turn of 135 degrees", {1, 0, 0}, {-1, -1, 0}, {-M_SQRT1_2, -M_SQRT1_2, 0}},
  };
  const KVOMathVector p(10, 20, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad->SetDoubleAttr("DirectionX", c.direction.x);
    pad->SetDoubleAttr("DirectionY", c.direction.y);
    pad->SetDoubleAttr("DirectionZ", c.direction.z);
    Start(pad);
    EXPECT_EQ(KVOFrmDropTarget::EffectCopy, Over(p1, p, c.normal)) << "as the frame sets it";
    ASSERT_NE(nullptr, Preview());
    EXPECT_EQ(0, Preview()->IsNull());
    Near(p, Placed(g));
    // The centre checks the move and this second point checks the turn. A rotation about the
    // direction itself would pass both checks.
    Near(p + c.turned, Placed(g + c.direction));
    drag.Cancel();
    EXPECT_EQ(0, editor->GetHSO()->GetSize()) << "the end of the drag takes the preview away";
  }
}

TEST_F(PreviewTest, OverAPlaneThePlanesNormalIsTakenNotThePickedOne) {
  KVOSpecFeature* plane = b.Plane(set, "Plane.1", 0.0);  // its normal is z
  Start(pad);                                            // along z
  // The picked normal is x on purpose. If it were used, the point (1, 2, 4) would be placed at (6,
  // 5, 0) and not at (5, 5, 1).
  Over(plane, {5, 5, 0}, {1, 0, 0});
  Near({5, 5, 0}, Placed(g));
  Near({5, 5, 1}, Placed(g + KVOMathVector(0, 0, 1)));  // not turned towards the picked x
}

TEST_F(PreviewTest, TheCentreIsRecordedInTheSketchPlaneOnTheFeatureUThenV) {
  KVOSpecFeature* sketch = pad->GetFeatureAttr("Profile");
  ASSERT_NE(nullptr, sketch);
  // The sketch lies at z = 5 with a first direction of length 2.
  sketch->SetDoubleAttr("OriginZ", 5);
  // The length 2 shows whether the axis is normalised: a plain product with (2, 0, 0) would record
  // 2 for U where the distance is 1.
  sketch->SetDoubleAttr("HX", 2);
  Start(pad);
  Over(p1, {0, 0, 0}, {0, 0, 1});
  EXPECT_EQ((std::vector<double>{1, 2}), Placement(pad))
      << "G projected at (1, 2, 5), measured along unit axes";
  // A second pass that appended its values would leave four numbers, 1, 2, 1, 2, in the list.
  Over(p2, {0, 0, 0}, {0, 0, 1});
  EXPECT_EQ((std::vector<double>{1, 2}), Placement(pad)) << "each pass rewrites the two values";
}

TEST_F(PreviewTest, WhatMayNotTakeTheDropShowsNoEffect) {
  b.ReferencePlanes();
  // Relies on the reference planes standing ahead of the children the fixture has already made.
  KVOSpecFeature* reference = b.Part()->GetChildren().front();
  KVOSpecFeature* udf = b.Add(set, "UserFeature", "UserFeature.1");
  KVOSpecFeature* other = b.Add(set, "UserFeature", "UserFeature.2");
  KVOSpecFeature* volume = b.Add(set, "GSMVolume", "Volume.1");
  KVOSpecFeature* nested = b.Set("Nested", false, set);
  struct Case {
    const char* name;
    KVOSpecFeature *dragged, *onto;
    unsigned long keys, effect;
  };
  // Rows are meant to be read in pairs. Control turns the refusal of a user feature over another
  // into a copy; the volume is refused in Nested, one set deeper, but not in the set itself; and a
  // point may enter the same nested set, so the depth matters for the volume only.
  const Case cases[] = {
      {"a reference feature", reference, p1, 0, KVOFrmDropTarget::EffectNone},
      {"a reference feature over the part", reference, b.Part(), 0, KVOFrmDropTarget::EffectNone},
      {"a user feature into a user feature", udf, other, 0, KVOFrmDropTarget::EffectNone},
      {"a user feature, control held: the copy test decides", udf, other, KVOFrmDropTarget::KeyControl,
       KVOFrmDropTarget::EffectCopy},
      {"a user feature beside a point", udf, p1, 0, KVOFrmDropTarget::EffectCopy},
      {"a feature onto itself", p1, p1, 0, KVOFrmDropTarget::EffectNone},
      {"a volume into a set inside a set", volume, nested, 0, KVOFrmDropTarget::EffectNone},
      {"a volume into a set of the part", volume, set, 0, KVOFrmDropTarget::EffectCopy},
      {"a point into a set inside a set", p1, nested, 0, KVOFrmDropTarget::EffectCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.dragged);
    EXPECT_EQ(c.effect, Over(c.onto, {0, 0, 0}, {0, 0, 1}, c.keys));
    // Holds for the rows with the copy effect too: an accepted drop does not by itself bring a
    // preview.
    EXPECT_EQ(0, editor->GetHSO()->GetSize()) << "no preview";
    drag.Cancel();
  }
}

TEST_F(DropTest, ADraggedBodyShowsTheCopyEffectWhereverItPasses) {
  for (KVOSpecFeature* f : {body2, p1}) {
    ASSERT_EQ(S_OK, drag.Start(*PathTo(f).get()));
    unsigned long effect = 99;
    // Makes the frame's own answer EffectNone, so the copy effect seen for the body must come from
    // this target. Point.1 shows that the frame's answer is otherwise passed on.
    target->SetOverEffect(KVOFrmDropTarget::EffectNone);
    EXPECT_EQ(S_OK, target->DragOver(nullptr, 0, POINTL{0, 0}, KVOFrmDropTarget::AllowMove, effect));
    EXPECT_EQ(f == body2 ? KVOFrmDropTarget::EffectCopy : KVOFrmDropTarget::EffectNone, effect);
    drag.Cancel();
  }
}

TEST_F(ReplaceTest, ADropOnAFeatureOutsideAnyContainerChangesNothingAndShowsNothing) {
  KVOSpecFeature* fillet = Fillet("Fillet.1", {1, 4});
  KVOSpecFeature* loose = b.Point(set, "Point.9", 0, 0, 0);
  // Keeps the point alive once the set has let go of it, since its path is still built and dropped
  // on below.
  KVOClassHandle<KVOSpecFeature> held(loose);
  ASSERT_EQ(S_OK, set->RemoveComponent(static_cast<KVOISpecObject*>(loose), 0));
  ASSERT_EQ(nullptr, loose->GetContainer());
  DropGrabbed({OnCell(fillet, "Edge", 4)}, *PathTo(loose).get());
  EXPECT_EQ(Names({{"Edge", 1}, {"Edge", 4}}), Inputs(fillet));
  EXPECT_FALSE(BaseDropped());
  EXPECT_EQ(0u, Refusals());
  EXPECT_EQ(0, Updates());
}

TEST_F(ReplaceTest, AnErrorOutOfTheDropLeavesThePartsBufferingAsItWas) {
  // Face 99 is not in the pad's result: looking for the accesses of the first input raises an error.
  KVOSpecFeature* draft = Fillet("Draft.1", {99, 2}, "Draft", "Face");
  Events()->SetBufferingMode(KVOMechPartModelEvent::DeletionsOnly);
  KVOClassHandle<KVOPathElement> whole = PathTo(draft), grabbed = OnCell(draft, "Face", 2);
  KVOCSO* cso = editor->GetCSO();
  cso->Empty();
  cso->AddElement(whole.get());  // what the drag finds it carries
  // The path with the grabbed face is added second, in agreement with the drag, which starts from
  // it.
  cso->AddElement(grabbed.get());
  ASSERT_EQ(S_OK, drag.Start(*grabbed.get()));
  unsigned long effect = 0;
  drag.Over(*OnCell(pad, "Face", 3).get(), effect);
  bool raised = false;
  KVOTry {
    drag.Drop(effect);
  }
  KVOCatch(KVOError, error) {
    raised = true;
    // The error is flushed once it is noted, so that it does not carry over into the checks and
    // the cleanup that follow.
    error->Flush();
  }
  KVOEndTry;
  EXPECT_TRUE(raised);
  EXPECT_EQ(KVOMechPartModelEvent::DeletionsOnly, Events()->GetBufferingMode());
  EXPECT_EQ(Names({{"Face", 99}, {"Face", 2}}), Inputs(draft));
  // The error left the drop before it could finish, so the drag is ended by hand on the source.
  source->EndDrop(KVOFrmDropTarget::EffectNone);
}
