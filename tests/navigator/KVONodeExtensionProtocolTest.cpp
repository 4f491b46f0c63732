// The tree of a small part with node extensions: what the navigator asks of them and when, and what
// their answers make of the tree (icons, masks, the current mark, collapsed nodes).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOGraphNode.h"
#include "KVOIAlias.h"
#include "KVOINavigElement.h"
#include "KVOINavigModify.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectModify.h"
#include "KVOINavigateObjectMove.h"
#include "KVOINavigateObjectToGraph.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOMfModel.h"
#include "KVONavigController.h"
#include "KVONavigPathList.h"
#include "KVONodeExtensionWithShortHelp.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPoolPathElement.h"
#include "KVOSpecContainer.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
KVOSpecFeature*& Current() {
  static KVOSpecFeature* current = nullptr;
  return current;
}
// The body of the current feature, which stays open.
KVOSpecFeature*& CurrentBody() {
  static KVOSpecFeature* body = nullptr;
  return body;
}

std::string AliasOf(KVOBaseUnknown* object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : "?";
}

// The look of part features in this test: the icon of the type, the update mask of features to update,
// the current mark of the current feature; bodies and geometrical sets but the current feature's start
// collapsed. Sketches have no look of their own here.
class PartTreeLook : public KVONodeExtensionWithShortHelp {
  KVO_DECLARE_CLASS
 public:
  void UpdateElem(KVONavigInstance* instance) override {
    KVOBaseUnknown* object = instance->GetReference();
    Log().push_back("UpdateElem " + AliasOf(object));
    KVOIGraphNode_var node(this);
    KVOSpecFeature* feature = KVOSpecFeature::From(object);
    node->SetIconName(std::string("I_") + feature->GetType());
    node->RemoveAllMasks();
    if (!feature->IsUpToDate()) {
      KVOUnicodeString mask = KVOGraphNode::isPixmapNameValid("I_MaskToUpdate");
      if (!mask.IsEmpty()) node->AddMask(mask, 0, 0, 1);
    }
    KVOUnicodeString unknown = KVOGraphNode::isPixmapNameValid("I_MaskNobodyKnows");
    if (!unknown.IsEmpty()) node->AddMask(unknown, 0, 0, 1);
    const int current = feature == Current() ? 1 : 0;
    if (node->GetCurrentMark() != current) node->SetCurrentMark(current);
    const bool grouping = feature->IsSubTypeOf("MechanicalTool") || feature->IsSubTypeOf("HYXTool");
    GetController()->SetDepth(grouping && feature != CurrentBody() ? 0 : -1);
  }
  void PutAssociatedInstance(KVONavigInstance* instance) override {
    Log().push_back("PutAssociatedInstance " + AliasOf(instance->GetReference()));
    KVONodeExtensionWithShortHelp::PutAssociatedInstance(instance);
  }
  HRESULT GetExpansionMode(ExpansionMode& mode) const override {
    mode = 1;
    return S_OK;
  }
  void ProcessAfterExpand() override {
    Log().push_back("ProcessAfterExpand " + AliasOf(GetAssociatedInstance()->GetReference()));
    KVONodeExtensionWithShortHelp::ProcessAfterExpand();
  }
  void ProcessAfterSelect() override { Log().push_back("ProcessAfterSelect " + Alias()); }
  void ProcessAfterExtSelect() override { Log().push_back("ProcessAfterExtSelect " + Alias()); }
  void ProcessAfterAction() override { Log().push_back("ProcessAfterAction " + Alias()); }
  void Select(int on) override {
    Log().push_back("Select " + std::to_string(on) + " " + Alias());
    KVONodeExtensionWithShortHelp::Select(on);
  }

 private:
  std::string Alias() { return AliasOf(GetAssociatedInstance()->GetReference()); }
};
}  // namespace

// The system's library binds node extensions of its own on features, bodies and sets, the part and
// sketches: this look is bound on the node types of this test's objects, which are nearer to them.
KVO_IMPLEMENT_EXTENSION(PartTreeLook, DataExtension, KVONodeExtensionWithShortHelp, "MechanicalElement_node",
                        "MechanicalSet_node", "Pad_node", "GSMPoint_node", "MechanicalTool_node",
                        "HYXTool_node")
KVO_TIE(KVOINavigModify, PartTreeLook)
KVO_TIE(KVOINavigNodeCtrl, PartTreeLook)
KVO_TIE(KVOINavigElement, PartTreeLook)

namespace {
struct PartTreeTest : ::testing::Test {
  PartTreeTest() {
    KVOGraphNode::AddKnownPixmapName("I_MaskToUpdate");
    Log().clear();
    KVOPartBuilder b;
    body = b.MainBody();
    KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
    pad = b.Pad(body, "Pad.1", sketch);
    set = b.Set("Geometrical Set.1", false);
    point = b.Point(set, "Point.1", 0, 0, 0);
    b.SetCurrent(pad);
    Current() = pad;
    CurrentBody() = body;
    part = b.Part();
    doc = b.Release();
  }
  ~PartTreeTest() override {
    Current() = CurrentBody() = nullptr;
    KVOGraphNode::ResetKnownPixmapNames();
    KVOPoolPathElement::SetPathElement(nullptr);
    doc->Release();
  }
  static KVOBaseUnknown* Obj(KVOSpecFeature* f) { return static_cast<KVOISpecObject*>(f); }
  KVOGraphNode* NodeOf(KVONavigController& c, KVOSpecFeature* f) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(c.GetAssociatedElements(Obj(f)));
    return nodes->Size() ? KVOImplAs<KVOGraphNode>((*nodes)[1].get(), 0) : nullptr;
  }

  KVODocument* doc = nullptr;
  KVOSpecFeature *part = nullptr, *body = nullptr, *pad = nullptr, *set = nullptr, *point = nullptr;
};
}  // namespace

// The part's children are those of the program's navigation, which leaves the external references out
// while their setting is off; the part and the sketch show the program's own look.
TEST_F(PartTreeTest, TheDumpShowsLooksAndCollapsedNodesBeforeAndAfterAnExpand) {
  KVONavigController c(Obj(part));
  EXPECT_EQ(
      "  0 Part1  icon=I_Part  masks=I_MaskToUpdate\n"
      "  1   PartBody  icon=I_MechanicalTool  masks=I_MaskToUpdate\n"
      "  2     Sketch.1  icon=I_Sketcher  masks=I_MaskToUpdate\n"
      "  2     Pad.1  icon=I_Pad  masks=I_MaskToUpdate  current\n"
      "  1   Construction  icon=I_HYXTool  masks=I_MaskToUpdate  collapsed\n"
      "  1   Geometrical Set.1  icon=I_HYXTool  masks=I_MaskToUpdate  collapsed\n",
      c.Dump());
  Log().clear();
  ASSERT_EQ(S_OK, c.Expand(NodeOf(c, set)));
  EXPECT_EQ(
      "  0 Part1  icon=I_Part  masks=I_MaskToUpdate\n"
      "  1   PartBody  icon=I_MechanicalTool  masks=I_MaskToUpdate\n"
      "  2     Sketch.1  icon=I_Sketcher  masks=I_MaskToUpdate\n"
      "  2     Pad.1  icon=I_Pad  masks=I_MaskToUpdate  current\n"
      "  1   Construction  icon=I_HYXTool  masks=I_MaskToUpdate  collapsed\n"
      "  1   Geometrical Set.1  icon=I_HYXTool  masks=I_MaskToUpdate\n"
      "  2     Point.1  icon=I_GSMPoint  masks=I_MaskToUpdate\n",
      c.Dump());
  // The new child is made and shown, then the expanded node's extension hears of it; the expanded
  // node itself is not updated again.
  EXPECT_EQ((std::vector<std::string>{"PutAssociatedInstance Point.1", "UpdateElem Point.1",
                                      "ProcessAfterExpand Geometrical Set.1"}),
            Log());
  EXPECT_EQ(1, NodeOf(c, set)->GetExpansionMode()) << "the extension's expansion mode is kept";
  EXPECT_EQ(1, NodeOf(c, set)->GetDefaultExpandCount()) << "the navigator's default ran after the extension";
  EXPECT_EQ(S_FALSE, c.Expand(NodeOf(c, set)));
}

TEST_F(PartTreeTest, EachNodeIsToldItsInstanceOnceAndUpdatedAtEachDisplay) {
  KVONavigController c(Obj(part));
  EXPECT_EQ(1, std::count(Log().begin(), Log().end(), "PutAssociatedInstance Pad.1"));
  EXPECT_EQ(1, std::count(Log().begin(), Log().end(), "UpdateElem Pad.1"));
  // Put before its update, and the father's update before its children are made.
  auto at = [](const std::string& line) {
    return std::find(Log().begin(), Log().end(), line) - Log().begin();
  };
  EXPECT_LT(at("PutAssociatedInstance Pad.1"), at("UpdateElem Pad.1"));
  EXPECT_LT(at("UpdateElem PartBody"), at("PutAssociatedInstance Pad.1"));
  KVOGraphNode* node = NodeOf(c, pad);
  const int marks = node->GetCurrentMarkSets();
  Log().clear();
  c.Redraw(Obj(pad));
  EXPECT_EQ((std::vector<std::string>{"UpdateElem Pad.1"}), Log()) << "a redraw updates; the node stays";
  EXPECT_EQ(node, NodeOf(c, pad));
  EXPECT_EQ(marks, node->GetCurrentMarkSets()) << "the mark is set only when it changes";
}

TEST_F(PartTreeTest, AnUpdateCanCollapseANodeTheUserExpanded) {
  KVONavigController c(Obj(part));
  KVOGraphNode* node = NodeOf(c, set);
  ASSERT_EQ(S_OK, c.Expand(node));
  ASSERT_NE(nullptr, NodeOf(c, point));
  c.Redraw(Obj(set));
  EXPECT_EQ(0, node->IsExpanded()) << "its extension collapses it at each update";
  EXPECT_EQ(nullptr, NodeOf(c, point));
  c.AddExpandedNode(node);
  EXPECT_EQ(1, node->IsExpanded());
  EXPECT_EQ(1, c.IsExpandedNode(node));
  EXPECT_NE(nullptr, NodeOf(c, point));
  c.RemoveExpandedNode(node);
  EXPECT_EQ(0, c.IsExpandedNode(node));
  EXPECT_EQ(1, node->IsExpanded()) << "leaving the register does not collapse";
}

TEST_F(PartTreeTest, SelectionAndActionsReachTheExtensionInOrder) {
  KVONavigController c(Obj(part));
  Log().clear();
  ASSERT_EQ(S_OK, c.Select(NodeOf(c, pad)));
  ASSERT_EQ(S_OK, c.Select(NodeOf(c, body), 1));
  ASSERT_EQ(S_OK, c.Select(NodeOf(c, set)));
  ASSERT_EQ(S_OK, c.Action(NodeOf(c, pad)));
  EXPECT_EQ((std::vector<std::string>{"Select 1 Pad.1", "ProcessAfterSelect Pad.1", "Select 1 PartBody",
                                      "ProcessAfterExtSelect PartBody", "Select 0 Pad.1", "Select 0 PartBody",
                                      "Select 1 Geometrical Set.1", "ProcessAfterSelect Geometrical Set.1",
                                      "ProcessAfterAction Pad.1"}),
            Log());
  EXPECT_EQ(0, NodeOf(c, pad)->GetDefaultActionCount()) << "the extension did not run the default";
  NodeOf(c, pad)->SetSelectable(0);
  EXPECT_EQ(E_FAIL, c.Select(NodeOf(c, pad)));
}

TEST_F(PartTreeTest, ANodeShowsTheShortHelpItWasGiven) {
  KVONavigController c(Obj(part));
  KVOINavigModify_var modify(static_cast<KVOIGraphNode*>(NodeOf(c, pad)));
  KVOUnicodeString help("Pad");
  modify->ModifyShortHelp(help);
  EXPECT_EQ("Pad", help.str());
  NodeOf(c, pad)->SetShortHelp("Pad.1, 20 mm");
  modify->ModifyShortHelp(help);
  EXPECT_EQ("Pad.1, 20 mm", help.str());
}

namespace {
// Children of "NavTestMover" objects: a move of the first child is refused with a reason, other moves
// are done by swapping.
class Mover : public KVOObject, public KVOINavigateObject, public KVOINavigateObjectMove {
  KVO_OWN_INTERFACES(Mover, KVOObject, KVOINavigateObject, KVOINavigateObjectMove)
 public:
  Mover() : KVOObject("NavTestMover") {}
  KVOListValKVOUnicodeString* GetIdentificators() override {
    auto* texts = new KVOListValKVOUnicodeString;
    texts->Append(KVOUnicodeString("Mover"));
    return texts;
  }
  KVOListValKVOBaseUnknown_var* GetChildren() override { return new KVOListValKVOBaseUnknown_var(children); }
  HRESULT CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& shown,
                    KVOUnicodeString& message) override {
    checked.push_back({from, to, shown.Size()});
    if (from != 1) return S_OK;
    message = message + "The first child cannot be reordered";
    return E_FAIL;
  }
  HRESULT MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& shown) override {
    KVOBaseUnknown_var a = children[from];
    children[from] = children[to];
    children[to] = a;
    shown = children;
    ++moves;
    return S_OK;
  }
  HRESULT CheckDrop(const KVOListValKVOBaseUnknown_var&) override { return E_FAIL; }
  HRESULT Drop(const KVOListValKVOBaseUnknown_var&, int) override { return E_FAIL; }
  KVOListValKVOBaseUnknown_var children;
  std::vector<std::vector<int>> checked;
  int moves = 0;
};
}  // namespace

TEST_F(PartTreeTest, AMoveIsCheckedFirstAndTheRefusalKeptForTheFrame) {
  KVOClassHandle<Mover> mover(new Mover);
  for (KVOSpecFeature* f : {body, set, point}) mover->children.Append(KVOBaseUnknown_var(Obj(f)));
  KVONavigController c(static_cast<KVOObject*>(mover.get()));
  KVOGraphNode* root = c.GetRootNode();
  EXPECT_EQ(E_FAIL, c.MoveChild(root, 1, 3));
  EXPECT_EQ("The first child cannot be reordered", c.GetMoveMessage().str());
  EXPECT_EQ(0, mover->moves);
  EXPECT_EQ(S_OK, c.MoveChild(root, 3, 2));
  EXPECT_EQ(1, mover->moves);
  EXPECT_EQ("", c.GetMoveMessage().str());
  EXPECT_EQ((std::vector<std::vector<int>>{{1, 3, 3}, {3, 2, 3}}), mover->checked) << "the shown children";
  EXPECT_EQ("Point.1", AliasOf(root->GetChild(2)->GetReference())) << "the tree is redrawn after the move";
  EXPECT_EQ(E_NOTIMPL, c.MoveChild(NodeOf(c, point), 1, 2)) << "a point's object moves nothing";
}

namespace {
// A command sent to a "NavTestSent" object acts on the leaf of the path pooled for it.
class SentTo : public KVOObject, public KVOINavigateObjectModify, public KVOINavigateObjectToGraph {
  KVO_OWN_INTERFACES(SentTo, KVOObject, KVOINavigateObjectModify, KVOINavigateObjectToGraph)
 public:
  SentTo() : KVOObject("NavTestSent") {}
  KVOPathElement* DecodeSentCommand(unsigned char& flag) override {
    flag = 1;
    KVOPathElement* pooled = KVOPoolPathElement::GetPathElement();
    seen = pooled ? pooled->GetSize() : -1;
    return nullptr;
  }
  HRESULT GetPathInGraph(KVONavigController*, KVOPathElement* path, KVOPathElement*& out) override {
    out = path->Clone();
    return S_OK;
  }
  // Its node, and the node of the one it stands for.
  HRESULT ListPathsInGraph(KVONavigController* c, KVOPathElement* path, KVONavigPathList& result) override {
    KVOPathElement* own = nullptr;
    GetPathInGraph(c, path, own);
    result.Add(own, 1);
    own->Release();
    KVOClassHandle<KVOPathElement> other(new KVOPathElement(standsFor));
    result.Add(other.get(), 1);
    return S_OK;
  }
  int seen = 0;
  KVOBaseUnknown* standsFor = nullptr;
};
}  // namespace

TEST_F(PartTreeTest, ASentCommandIsDecodedWithTheNodesPathPooled) {
  KVOClassHandle<SentTo> sent(new SentTo);
  KVOClassHandle<Mover> root(new Mover);
  root->children.Append(KVOBaseUnknown_var(static_cast<KVOObject*>(sent.get())));
  KVONavigController c(static_cast<KVOObject*>(root.get()));
  KVOGraphNode* node = KVOImplAs<KVOGraphNode>(c.GetRootNode()->GetChild(1), 0);
  // An object that gives no path leaves the command on the tree path it was sent through.
  KVOClassHandle<KVOPathElement> sentPath;
  sentPath.Attach(c.DecodeSentCommand(node));
  ASSERT_TRUE(sentPath);
  EXPECT_EQ(2, sentPath->GetSize());
  EXPECT_EQ(2, sent->seen) << "root and node";
  EXPECT_EQ(nullptr, KVOPoolPathElement::GetPathElement()) << "the pool is given back";
  // Without the interface, the node's own tree path.
  KVOClassHandle<KVOPathElement> path;
  path.Attach(c.DecodeSentCommand(c.GetRootNode()));
  ASSERT_TRUE(path);
  EXPECT_EQ(1, path->GetSize());
}

TEST_F(PartTreeTest, ASelectionInTheModelSelectsEveryNodeThatStandsForIt) {
  KVOClassHandle<SentTo> sent(new SentTo);
  sent->standsFor = Obj(point);
  KVOClassHandle<Mover> root(new Mover);
  root->children.Append(KVOBaseUnknown_var(static_cast<KVOObject*>(sent.get())));
  root->children.Append(KVOBaseUnknown_var(Obj(point)));
  KVONavigController c(static_cast<KVOObject*>(root.get()));
  KVOClassHandle<KVOPathElement> picked(new KVOPathElement(static_cast<KVOObject*>(root.get())));
  picked->AddChildElement(static_cast<KVOObject*>(sent.get()));
  EXPECT_EQ(2, c.SelectFromModel(picked.get()));
  EXPECT_EQ(2, c.GetSelectionCount());
  // A path that no node matches selects nothing.
  KVOClassHandle<KVOPathElement> elsewhere(new KVOPathElement(Obj(body)));
  elsewhere->AddChildElement(Obj(point));
  EXPECT_EQ(0, c.SelectFromModel(elsewhere.get()));
}

// A tree node is picked by the names the tree shows, as a script picks it.
TEST_F(PartTreeTest, ANodeIsFoundByTheNamesShownFromTheRoot) {
  KVONavigController c(Obj(part));
  struct Case {
    std::vector<std::string> names;
    KVOGraphNode* node;
  };
  const Case cases[] = {
      {{"Part1", "PartBody", "Pad.1"}, NodeOf(c, pad)},
      {{"Part1", "Geometrical Set.1"}, NodeOf(c, set)},
      {{"Part1"}, c.GetRootNode()},
      {{"Part1", "Geometrical Set.1", "Point.1"}, nullptr},  // not shown: its set is collapsed
      {{"Part1", "Pad.1"}, nullptr},                         // not directly under the part
      {{"PartBody"}, nullptr},
      {{}, nullptr},
  };
  for (const Case& c2 : cases) {
    SCOPED_TRACE(testing::PrintToString(c2.names));
    EXPECT_EQ(c2.node, c.FindNode(c2.names));
  }
  // Picked as the user picks it: selected, and decoded into the path of its feature.
  KVOGraphNode* node = c.FindNode({"Part1", "PartBody", "Pad.1"});
  ASSERT_EQ(S_OK, c.Select(node));
  KVOClassHandle<KVOPathElement> path;
  path.Attach(c.DecodeSentCommand(node));
  ASSERT_TRUE(path);
  EXPECT_EQ(Obj(pad), path->GetLeafElement());
  EXPECT_EQ(1, c.GetSelectionCount());
}
