// Highlighting: what each kind of highlighter puts into which set (the editor's or a comparison
// window's) or tree, and that it all leaves again; the envelope that shows an object in an
// interactive set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOCSO.h"
#include "KVOCheck.h"
#include "KVOExtIVisu.h"
#include "KVOFrmEditor.h"
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOHSO.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGraphNode.h"
#include "KVOINavigateObject.h"
#include "KVOISO.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVOObject.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOWoxIsoEnvelope.h"
#include "KVOZOLTForHL.h"

namespace {
// Highlights test nodes and counts where they end up, then checks that they leave again. Scene
// builds the nodes, an editor and one window; HighlightBoth makes the call that suits the
// highlighter's type; HoldingsOf counts every set and lit tree node, so an entry in the wrong
// place shows as well. The last tests look at the rep that KVOWoxIsoEnvelope builds. The current
// editor and the check reports are global, so tests set or clear them at the point where they
// matter. The late type is declared during static initialisation, before a test constructs a node
// of it.
const bool kTypes = (KVOMetaClass::DeclareLateType("HLTestNode"), true);

// A model object that shows in the tree (under its children) and in 3D.
class HLNode : public KVOObject, public KVOINavigateObject {
  KVO_OWN_INTERFACES(HLNode, KVOObject, KVOINavigateObject)
 public:
  // The children are kept as raw pointers and are not kept alive by this node; whoever builds the
  // tree must hold them for as long as it is used.
  explicit HLNode(const char* name, std::vector<HLNode*> children = {})
      : KVOObject("HLTestNode"), _name(name), _children(std::move(children)) {}
  KVOListValKVOUnicodeString* GetIdentificators() override {
    auto* texts = new KVOListValKVOUnicodeString;
    texts->Append(KVOUnicodeString(_name.c_str()));
    return texts;
  }
  KVOListValKVOBaseUnknown_var* GetChildren() override {
    auto* list = new KVOListValKVOBaseUnknown_var;
    // Goes through KVOObject as Unk does, so the tree and the tests know a node by the same base
    // pointer.
    for (HLNode* c : _children) list->Append(KVOBaseUnknown_var(static_cast<KVOObject*>(c)));
    return list;
  }

 private:
  std::string _name;
  std::vector<HLNode*> _children;  // held by the test
};

class HLNodeVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // An empty bag is enough: the envelope tests compare the rep's address and the number of
  // children, never geometry.
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
}  // namespace

// Attaches the visualisation by late type name, so this string must match the one declared above
// and the one HLNode passes to its base.
KVO_IMPLEMENT_EXTENSION(HLNodeVisu, DataExtension, KVOExtIVisu, "HLTestNode")
KVO_TIE(KVOI3DGeoVisu, HLNodeVisu)

namespace {
KVOBaseUnknown* Unk(const KVOClassHandle<HLNode>& node) {
  return static_cast<KVOObject*>(node.get());
}

enum class Window { Plain, Tree, Comparison };

// A part of two features with its editor, shown in one window of the current layout.
struct Scene {
  // Members are built from top to bottom and released in reverse. The features must therefore
  // precede the parts that hold raw pointers to them, and the layout lets go of its window before
  // the editor and nodes are released. The hole belongs to the counterpart alone, which gives the
  // tests a feature absent from the part's tree.
  KVOClassHandle<HLNode> pad{new HLNode("Pad.1")}, pocket{new HLNode("Pocket.1")}, hole{new HLNode("Hole.1")};
  KVOClassHandle<HLNode> part{new HLNode("Part1", {pad.get(), pocket.get()})};
  KVOClassHandle<HLNode> counterpart{new HLNode("Part2", {hole.get()})};
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(Unk(part))};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOUdfComparisonWindow* comparison = nullptr;  // held by the layout
  // Stays null for a plain window, which HoldingsOf checks. It is borrowed from the window's box,
  // so do not use it after closing that window.
  KVONavigController* tree = nullptr;

  explicit Scene(Window kind) {
    KVOFrmWindow* window = nullptr;
    if (kind == Window::Plain) {
      window = new KVOFrmGraphAnd3DWindow("Plain", editor.get());
    } else if (kind == Window::Tree) {
      auto* navig = new KVOFrmNavigGraphicWindow("Tree", editor.get(), Unk(part));
      tree = navig->GetNavigBox()->GetController();
      window = navig;
    } else {
      comparison = new KVOUdfComparisonWindow("Compare", editor.get(), Unk(part), Unk(counterpart));
      // Box 0 is the side showing the part, the one whose nodes HighlightedNodes looks up; nodes
      // of the counterpart are not counted.
      tree = comparison->GetNavigBox(0)->GetController();
      window = comparison;
    }
    layout->AddWindow(window);
  }
  KVOListValKVOBaseUnknown_var Features() const {
    KVOListValKVOBaseUnknown_var list;
    list.Append(KVOBaseUnknown_var(Unk(pad)));
    list.Append(KVOBaseUnknown_var(Unk(pocket)));
    return list;
  }
  // Needs a scene with a tree. The part is looked up along with its features, so a highlight that
  // spread to the parent would raise the count.
  int HighlightedNodes() const {
    int count = 0;
    for (const KVOClassHandle<HLNode>* node : {&part, &pad, &pocket}) {
      // The returned list is the caller's to delete, hence the unique_ptr.
      std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(tree->GetAssociatedElements(Unk(*node)));
      for (const KVOBaseUnknown_var& n : *nodes) count += KVOIGraphNode_var(n.get())->GetHighlight();
    }
    return count;
  }
};

// What a highlighter holds where: sizes of every set that can receive, highlighted tree nodes, and what
// the editor's own sets hold while a comparison window stands in for them.
struct Holdings {
  // Everything defaults to zero, so a case names only the counts it expects and Holdings{} means
  // that nothing is lit.
  int cso = 0, hso = 0, iso = 0, furtive = 0, secondIso = 0, nodes = 0, editor = 0;
  // A new field joins this comparison by itself, but must be added to PrintTo by hand to appear in
  // failure messages.
  bool operator==(const Holdings&) const = default;
};
// Found by GoogleTest through argument-dependent lookup, so it has to stay in the same namespace
// as Holdings.
void PrintTo(const Holdings& h, std::ostream* os) {
  *os << "cso " << h.cso << " hso " << h.hso << " iso " << h.iso << " furtive " << h.furtive << " second iso "
      << h.secondIso << " nodes " << h.nodes << " editor " << h.editor;
}

Holdings HoldingsOf(const Scene& s) {
  Holdings h;
  KVOUdfComparisonWindow* c = s.comparison;
  // With a comparison window the sets of its side 0 are counted in place of the editor's; the same
  // choice is made for the next two.
  h.cso = (c ? c->GetCSO(0) : s.editor->GetCSO())->GetSize();
  h.hso = (c ? c->GetHSO(0) : s.editor->GetHSO())->GetSize();
  h.iso = (c ? c->GetISO(0) : s.editor->GetISO())->GetSize();
  h.furtive = s.editor->GetFurtiveISO()->GetSize();
  h.secondIso = c ? c->GetISO(1)->GetSize() : 0;
  h.nodes = s.tree ? s.HighlightedNodes() : 0;
  // Filled for a comparison window only. In a plain window the sum would repeat the counts above:
  // two elements in the CSO give cso 2 and editor 0.
  if (c)
    h.editor = s.editor->GetCSO()->GetSize() + s.editor->GetHSO()->GetSize() + s.editor->GetISO()->GetSize();
  return h;
}

// Interactive types take objects one at a time, so the second call passes 1 to keep the first
// object; with 0 only the pocket would remain. The other types take both features as one list,
// since a single object would not show in them.
void HighlightBoth(KVOZOLTForHL& hl, KVOZOLTForHL::SOType type, Scene& s) {
  if (type == KVOZOLTForHL::ISO || type == KVOZOLTForHL::FurtiveISO || type == KVOZOLTForHL::SecondISO) {
    EXPECT_EQ(S_OK, hl.Highlight(Unk(s.pad), 0));
    EXPECT_EQ(S_OK, hl.Highlight(Unk(s.pocket), 1));
  } else {
    EXPECT_EQ(S_OK, hl.Highlight(s.Features(), nullptr));
  }
}
}  // namespace

TEST(KVOZOLTForHL, EachTypeHighlightsInItsOwnSetAndUnlightsIt) {
  struct Case {
    KVOZOLTForHL::SOType type;
    Window window;
    Holdings lit;
  };
  // The comparison cases leave editor at 0, which also proves that nothing leaked into the
  // editor's own sets. The second interactive set in a plain window expects no holdings, yet its
  // calls must still answer S_OK.
  const Case cases[] = {
      {KVOZOLTForHL::CSO, Window::Plain, {.cso = 2}},
      {KVOZOLTForHL::HSO, Window::Plain, {.hso = 2}},
      {KVOZOLTForHL::ISO, Window::Plain, {.iso = 2}},
      {KVOZOLTForHL::FurtiveISO, Window::Plain, {.furtive = 2}},
      {KVOZOLTForHL::Tree, Window::Tree, {.nodes = 2}},
      // Without a comparison window there is no second interactive set.
      {KVOZOLTForHL::SecondISO, Window::Plain, {}},
      {KVOZOLTForHL::CSO, Window::Comparison, {.cso = 2}},
      {KVOZOLTForHL::HSO, Window::Comparison, {.hso = 2}},
      {KVOZOLTForHL::ISO, Window::Comparison, {.iso = 2}},
      // The furtive set stays the editor's.
      {KVOZOLTForHL::FurtiveISO, Window::Comparison, {.furtive = 2}},
      {KVOZOLTForHL::Tree, Window::Comparison, {.nodes = 2}},
      {KVOZOLTForHL::SecondISO, Window::Comparison, {.secondIso = 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " window " << static_cast<int>(c.window));
    Scene s(c.window);
    // Declared after the scene, so it is destroyed first, while the sets it may have to clean are
    // still there.
    KVOZOLTForHL hl(c.type);
    HighlightBoth(hl, c.type, s);
    EXPECT_EQ(c.lit, HoldingsOf(s));
    EXPECT_EQ(S_OK, hl.Unlight());
    EXPECT_EQ(Holdings{}, HoldingsOf(s));
  }
}

TEST(KVOZOLTForHL, KeepAddsToWhatIsHighlightedAndZeroReplacesIt) {
  Scene s(Window::Plain);
  KVOClassHandle<KVOPathElement> mine(new KVOPathElement(Unk(s.part))), a(new KVOPathElement(Unk(s.pad))),
      b(new KVOPathElement(Unk(s.pocket)));
  KVOHSO* hso = s.editor->GetHSO();
  // Put in directly by the test, so the highlighter does not count this path as its own.
  hso->AddElement(mine.get());
  KVOZOLTForHL hl;  // the highlighted set
  hl.Highlight(a.get(), 0);
  hl.Highlight(b.get(), 1);
  // The 0 passed with a drops only the highlighter's own elements, of which there were none; b is
  // then added, giving mine, a and b.
  EXPECT_EQ(3, hso->GetSize());
  // Takes out a and b and puts a back, so the set holds mine at position 1 and a at position 2;
  // positions count from 1.
  hl.Highlight(a.get(), 0);
  ASSERT_EQ(2, hso->GetSize());
  EXPECT_EQ(a.get(), hso->GetElement(2));
  hl.Unlight();
  ASSERT_EQ(1, hso->GetSize()) << "what the highlighter did not put there stays";
  EXPECT_EQ(mine.get(), hso->GetElement(1));
}

TEST(KVOZOLTForHL, ANullPathIsNotHighlighted) {
  Scene s(Window::Plain);
  KVOZOLTForHL hl(KVOZOLTForHL::CSO);
  // The cast selects the path overload; a bare nullptr would also match the one that takes an
  // object.
  EXPECT_EQ(S_OK, hl.Highlight(static_cast<const KVOPathElement*>(nullptr), 0));
  EXPECT_EQ(0, s.editor->GetCSO()->GetSize());
}

TEST(KVOZOLTForHL, GoingTakesOutEverythingItHighlighted) {
  Scene s(Window::Plain);
  {
    KVOZOLTForHL hl(KVOZOLTForHL::CSO);
    hl.Highlight(s.Features(), nullptr);
    EXPECT_EQ(2, s.editor->GetCSO()->GetSize());
  }
  // No Unlight was called: the destructor alone emptied the set.
  EXPECT_EQ(0, s.editor->GetCSO()->GetSize());
}

TEST(KVOZOLTForHL, TheFirstInteractiveSetFoundStaysInUse) {
  Scene s(Window::Plain);
  KVOZOLTForHL hl(KVOZOLTForHL::ISO);
  EXPECT_EQ(s.editor->GetISO(), hl.GetISO(KVOZOLTForHL::ISO));
  // The set was already found by the line above, so asking for the furtive type returns the
  // editor's ordinary set again.
  EXPECT_EQ(s.editor->GetISO(), hl.GetISO(KVOZOLTForHL::FurtiveISO));
  // Changing the type does not drop the set already found, so the pad lands in the ordinary set
  // and the furtive one stays empty.
  hl.SetType(KVOZOLTForHL::FurtiveISO);
  hl.Highlight(Unk(s.pad), 0);
  EXPECT_EQ(1, s.editor->GetISO()->GetSize());
  EXPECT_EQ(0, s.editor->GetFurtiveISO()->GetSize());
}

TEST(KVOZOLTForHL, SetsAreKeptOnceFoundWhileTheCurrentOneIsAskedAnew) {
  Scene s(Window::Plain);
  KVOZOLTForHL hl(KVOZOLTForHL::CSO);
  // These two calls make the highlighter look up its sets while the first editor is current; the
  // later check depends on it.
  EXPECT_EQ(s.editor->GetCSO(), hl.GetCSO());
  EXPECT_EQ(s.editor->GetHSO(), hl.GetHSO());
  KVOClassHandle<KVOFrmEditor> other(new KVOFrmEditor(Unk(s.counterpart)));
  s.layout->CloseWindow(s.layout->GetCurrentWindow());
  KVOFrmEditor::SetCurrentEditor(other.get());
  EXPECT_EQ(s.editor->GetCSO(), hl.GetCSO());
  // The static call follows the current editor, while hl above still answers with the first
  // editor's set.
  EXPECT_EQ(other->GetCSO(), KVOZOLTForHL::GetCurrentCSO());
  KVOFrmEditor::SetCurrentEditor(nullptr);
  // With no current editor the static call answers null.
  EXPECT_EQ(nullptr, KVOZOLTForHL::GetCurrentCSO());
}

TEST(KVOZOLTForHL, TreeNodesOfSeveralFeaturesAreAllHighlighted) {
  Scene s(Window::Tree);
  KVOZOLTForHL hl(KVOZOLTForHL::Tree);
  ASSERT_EQ(S_OK, hl.Highlight(s.Features(), nullptr));
  // The lists are kept across the second Highlight, so the same nodes can be read before and
  // after; they count from 1.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> padNodes(s.tree->GetAssociatedElements(Unk(s.pad)));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> pocketNodes(s.tree->GetAssociatedElements(Unk(s.pocket)));
  EXPECT_EQ(1, KVOIGraphNode_var((*padNodes)[1].get())->GetHighlight())
      << "the first feature's node stays lit";
  EXPECT_EQ(1, KVOIGraphNode_var((*pocketNodes)[1].get())->GetHighlight());
  // A new list replaces the nodes of the last one.
  KVOListValKVOBaseUnknown_var onlyPocket;
  onlyPocket.Append(KVOBaseUnknown_var(Unk(s.pocket)));
  ASSERT_EQ(S_OK, hl.Highlight(onlyPocket, nullptr));
  EXPECT_EQ(0, KVOIGraphNode_var((*padNodes)[1].get())->GetHighlight());
  EXPECT_EQ(1, s.HighlightedNodes());
}

TEST(KVOZOLTForHL, AFeatureWithoutANodeFailsAndKeepsTheNodesLitBefore) {
  Scene s(Window::Tree);
  KVOZOLTForHL hl(KVOZOLTForHL::Tree);
  hl.Highlight(s.Features(), nullptr);
  KVOListValKVOBaseUnknown_var notInTree;
  // The hole hangs under the counterpart, which this window does not show.
  notInTree.Append(KVOBaseUnknown_var(Unk(s.hole)));
  EXPECT_EQ(E_FAIL, hl.Highlight(notInTree, nullptr));
  EXPECT_EQ(E_FAIL, hl.Highlight(KVOListValKVOBaseUnknown_var(), nullptr));
  // Neither the unknown feature nor the empty list unlit anything: old nodes are given up only
  // when new ones have been found.
  EXPECT_EQ(2, s.HighlightedNodes());
}

TEST(KVOZOLTForHL, WithoutATreeTheTreeHighlightFailsWithACheck) {
  Scene s(Window::Plain);
  // The reports are global; clearing them first makes the count below belong to this call, and
  // clearing them afterwards leaves the expected report to no other test.
  KVOCheckReports().clear();
  KVOZOLTForHL hl(KVOZOLTForHL::Tree);
  EXPECT_EQ(E_FAIL, hl.Highlight(s.Features(), nullptr));
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_EQ("ExpressionCheck:_navig_controller", KVOCheckReports()[0].text);
  KVOCheckReports().clear();
}

TEST(KVOZOLTForHL, ATreeWhoseWindowClosedIsNoLongerUsed) {
  Scene s(Window::Tree);
  KVOZOLTForHL hl(KVOZOLTForHL::Tree);
  // Closed after the highlighter was made, so a tree that existed at construction must not be used
  // later; the call then fails with a check, as it does without a tree.
  s.layout->CloseWindow(s.layout->GetCurrentWindow());
  KVOCheckReports().clear();
  EXPECT_EQ(E_FAIL, hl.Highlight(s.Features(), nullptr));
  EXPECT_EQ(1u, KVOCheckReports().size());
  KVOCheckReports().clear();
}

TEST(KVOZOLTForHL, ObjectsPathsAndListsGoOnlyWhereTheirTypeTakesThem) {
  // A tree window gives the Tree type nodes it could light, so a zero count means that the
  // argument was ignored rather than that there was no tree.
  Scene s(Window::Tree);
  KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(s.pad)));
  for (KVOZOLTForHL::SOType type : {KVOZOLTForHL::CSO, KVOZOLTForHL::HSO, KVOZOLTForHL::Tree}) {
    KVOZOLTForHL hl(type);
    EXPECT_EQ(S_OK, hl.Highlight(Unk(s.pad), 0));
    EXPECT_EQ(Holdings{}, HoldingsOf(s)) << "type " << type << " shows no object";
  }
  // Tree is in this loop and the one above: of the three kinds of argument, it acts on lists only.
  for (KVOZOLTForHL::SOType type : {KVOZOLTForHL::ISO, KVOZOLTForHL::FurtiveISO, KVOZOLTForHL::Tree}) {
    KVOZOLTForHL hl(type);
    EXPECT_EQ(S_OK, hl.Highlight(path.get(), 0));
    EXPECT_EQ(Holdings{}, HoldingsOf(s)) << "type " << type << " takes no path";
  }
  for (KVOZOLTForHL::SOType type : {KVOZOLTForHL::ISO, KVOZOLTForHL::FurtiveISO}) {
    KVOZOLTForHL hl(type);
    EXPECT_EQ(S_OK, hl.Highlight(s.Features(), nullptr));
    EXPECT_EQ(Holdings{}, HoldingsOf(s)) << "type " << type << " takes no list";
  }
}

namespace {
// The rep an envelope on the object builds, through its visualisation interface.
KVO3DBagRep* EnvelopeRep(const KVOClassHandle<KVOWoxIsoEnvelope>& envelope) {
  KVOI3DGeoVisu_var visu(static_cast<KVOExtIVisu*>(envelope.get()));
  // Null means either no visualisation interface or a rep that is not a bag, so callers assert
  // before using it.
  return visu ? dynamic_cast<KVO3DBagRep*>(visu->GiveRep()) : nullptr;
}
}  // namespace

TEST(KVOWoxIsoEnvelope, ShowsTheObjectsRepPlacedByTheEditorsModelMatrix) {
  Scene s(Window::Plain);
  // A rotation matrix is not symmetric, so swapped rows and columns would fail the comparison
  // below.
  KVOMathTransformation placement = KVOMathTransformation::Rotation(KVOMathPoint(0, 0, 1), 1.0);
  placement.t = KVOMathPoint(10, 20, 30);
  s.editor->SetModelMatrix(placement);
  // Builds the pad's rep beforehand. The envelope shows a rep that exists but does not have one
  // built, as the next test checks with the pocket.
  KVORep* padRep = KVOI3DGeoVisu_var(Unk(s.pad))->GiveRep();
  KVOClassHandle<KVOWoxIsoEnvelope> envelope(new KVOWoxIsoEnvelope);
  EXPECT_EQ(S_OK, envelope->SetObject(Unk(s.pad)));
  KVO3DBagRep* bag = EnvelopeRep(envelope);
  ASSERT_NE(nullptr, bag);
  ASSERT_EQ(1, bag->GetChildren()->Size());
  // The bag must hold the pad's own rep, not a copy of it.
  EXPECT_EQ(padRep, (*bag->GetChildren())[1]);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      EXPECT_FLOAT_EQ(static_cast<float>(placement.m[r][c]), bag->GetMatrix().Get(r, c));
  }
  // The translation sits in column 3: row 0 holds x, 10, and row 2 holds z, 30.
  EXPECT_FLOAT_EQ(10.f, bag->GetMatrix().Get(0, 3));
  EXPECT_FLOAT_EQ(30.f, bag->GetMatrix().Get(2, 3));
}

TEST(KVOWoxIsoEnvelope, AnObjectWithoutARepOrAnEditorGivesAPlainBag) {
  struct Case {
    const char* name;
    bool withEditor;
    std::function<KVOBaseUnknown*(Scene&)> object;
  };
  const Case cases[] = {
      {"no visualisation", true, [](Scene& s) { return static_cast<KVOBaseUnknown*>(s.editor.get()); }},
      {"no rep built yet", true, [](Scene& s) { return Unk(s.pocket); }},
      {"no object", true, [](Scene&) { return static_cast<KVOBaseUnknown*>(nullptr); }},
      {"no editor", false, [](Scene& s) { return Unk(s.pocket); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s(Window::Plain);
    s.editor->SetModelMatrix(KVOMathTransformation::Translation(KVOMathPoint(1, 2, 3)));
    // The editor and its matrix still exist but are no longer current, so the envelope has no
    // matrix to take.
    if (!c.withEditor) KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOClassHandle<KVOWoxIsoEnvelope> envelope(new KVOWoxIsoEnvelope);
    envelope->SetObject(c.object(s));
    KVO3DBagRep* bag = EnvelopeRep(envelope);
    ASSERT_NE(nullptr, bag);
    EXPECT_EQ(0, bag->GetChildren()->Size());
    // The matrix depends on the editor alone: with one the empty bag still carries the translation
    // (1, 2, 3), without one it stays the identity.
    EXPECT_EQ(c.withEditor, !bag->GetMatrix().IsIdentity());
  }
}

TEST(KVOWoxIsoEnvelope, AnObjectThatWentShowsNothing) {
  Scene s(Window::Plain);
  KVOClassHandle<KVOWoxIsoEnvelope> envelope(new KVOWoxIsoEnvelope);
  {
    KVOClassHandle<HLNode> passing(new HLNode("Passing"));
    // Gives the node a rep first, so an empty bag later can only come from the object being gone.
    KVOI3DGeoVisu_var(Unk(passing))->GiveRep();
    // The envelope must not keep the node alive; the handle closing this block is its last holder.
    envelope->SetObject(Unk(passing));
  }
  KVO3DBagRep* bag = EnvelopeRep(envelope);
  ASSERT_NE(nullptr, bag);
  EXPECT_EQ(0, bag->GetChildren()->Size());
}
