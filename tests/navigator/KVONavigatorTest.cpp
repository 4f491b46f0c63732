// The specification tree: nodes built from the objects' navigation, associated elements, highlight,
// redraws and the text dump.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KVOGraphNode.h"
#include "KVOIGraphNode.h"
#include "KVOINavigContainer.h"
#include "KVOINavigElement.h"
#include "KVOINavigateObject.h"
#include "KVOIRedrawEvent.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOObject.h"
#include "KVORedrawObject.h"

namespace {
// Builds specification trees over small test objects and compares their text dumps after changes
// to the model. NavNode supplies names and children, KVONavigBox or KVONavigController makes one
// graph node for each place where an object appears, and a redraw reads chosen nodes again. A
// change in the model does not show until such a redraw, which the redraw tests rely on to tell
// which nodes were reached. The initialiser here declares the late type at start-up, before a test
// creates an object of it.
const bool kTypes = (KVOMetaClass::DeclareLateType("NavTestNode"), true);

class NavNode : public KVOObject, public KVOINavigateObject {
  KVO_OWN_INTERFACES(NavNode, KVOObject, KVOINavigateObject)
 public:
  explicit NavNode(const char* name) : KVOObject("NavTestNode"), name(name) {}
  KVOListValKVOUnicodeString* GetIdentificators() override {
    auto* texts = new KVOListValKVOUnicodeString;
    texts->Append(KVOUnicodeString(name));
    return texts;
  }
  KVOListValKVOBaseUnknown_var* GetChildren() override {
    ++childrenAsked;
    auto* list = new KVOListValKVOBaseUnknown_var;
    // The returned list is new on each call and filled from the current children, so a later read
    // of the node sees what the test has changed since.
    for (NavNode* c : children) list->Append(KVOBaseUnknown_var(static_cast<KVOObject*>(c)));
    return list;
  }
  std::string name;
  std::vector<NavNode*> children;  // held by the test
  int childrenAsked = 0;
};

// Goes through KVOObject, as GetChildren does, so that a node is handed over by the same base
// class in both places.
KVOBaseUnknown* Obj(const KVOClassHandle<NavNode>& n) {
  return static_cast<KVOObject*>(n.get());
}

// Every test node answers the redraw through the platform's adapter.
class NavTestRedraw : public KVORedrawObject {
  KVO_DECLARE_CLASS
};
}  // namespace

// Bound to the type name that NavNode passes to KVOObject. The two names have to stay equal, or
// the redraw handles taken from test nodes would find no adapter.
KVO_IMPLEMENT_EXTENSION(NavTestRedraw, CodeExtension, KVORedrawObject, "NavTestNode")
KVO_BOA(KVOIRedrawEvent, NavTestRedraw)

namespace {
struct TreeTest : ::testing::Test {
  TreeTest() {
    part->children = {body.get(), sketch.get()};
    body->children = {pad.get()};
    sketch->children = {pad.get()};  // the same feature under two parents
  }
  KVOClassHandle<NavNode> part{new NavNode("Part")}, body{new NavNode("Body")}, sketch{new NavNode("Sketch")},
      pad{new NavNode("Pad")};
};

// Takes ownership of the list, which the caller of GetAssociatedElements has to delete.
std::unique_ptr<KVOListValKVOBaseUnknown_var> Elements(KVONavigController& c, KVOBaseUnknown* o) {
  return std::unique_ptr<KVOListValKVOBaseUnknown_var>(c.GetAssociatedElements(o));
}

// Counts from 1 in tree order, so which must be at least 1; a number beyond the last node gives
// null. The list is freed on return and the pointer carries no reference, so it is good only as
// long as the tree keeps the node.
KVOGraphNode* NodeOf(KVONavigController& c, KVOBaseUnknown* o, int which = 1) {
  auto nodes = Elements(c, o);
  return which <= nodes->Size() ? KVOImplAs<KVOGraphNode>((*nodes)[which].get(), 0) : nullptr;
}
}  // namespace

TEST_F(TreeTest, TreeFollowsTheNavigationOfEachObject) {
  KVONavigBox box(Obj(part));
  KVONavigController* c = box.GetController();
  ASSERT_NE(nullptr, c);
  EXPECT_EQ(
      "  0 Part\n"
      "  1   Body\n"
      "  2     Pad\n"
      "  1   Sketch\n"
      "  2     Pad\n",
      c->Dump());
  // Four objects give five nodes, because Pad is shown once under Body and once under Sketch.
  EXPECT_EQ(5, c->CountNodes());
}

// The list is expected to be null, not merely empty, when no controller lives. The first check
// therefore also needs earlier tests to have let go of theirs.
TEST_F(TreeTest, ControllersAreListedWhileTheyLive) {
  EXPECT_EQ(nullptr, KVONavigController::_ControllerList);
  {
    KVONavigBox a(Obj(part));
    KVONavigBox b(Obj(body));
    ASSERT_NE(nullptr, KVONavigController::_ControllerList);
    EXPECT_EQ(2, KVONavigController::_ControllerList->Size());
  }
  EXPECT_EQ(nullptr, KVONavigController::_ControllerList);
}

TEST_F(TreeTest, AssociatedElementsAreEveryNodeOfTheObjectInTreeOrder) {
  KVONavigBox box(Obj(part));
  KVONavigController& c = *box.GetController();
  struct Case {
    KVOBaseUnknown* object;
    int nodes;
  };
  KVOClassHandle<NavNode> stranger(new NavNode("Stranger"));
  // An object outside the tree and a null object both give an empty list rather than a null one,
  // as the size is read without a check.
  const Case cases[] = {{Obj(pad), 2}, {Obj(body), 1}, {Obj(stranger), 0}, {nullptr, 0}};
  for (const Case& k : cases) EXPECT_EQ(k.nodes, Elements(c, k.object)->Size());
  // Each element leads to its node's instance, whose father and reference are those of the tree.
  auto pads = Elements(c, Obj(pad));
  for (int i = 1; i <= 2; ++i) {
    KVOINavigElement_var element((*pads)[i]);
    ASSERT_TRUE(!!element);
    KVONavigInstance* instance = element->GetAssociatedInstance();
    // Compares implementations through GetImpl, since two pointers to the same object may differ
    // when they were reached through different interfaces.
    EXPECT_EQ(Obj(pad)->GetImpl(0), instance->GetReference()->GetImpl(0));
    EXPECT_EQ(&c, element->GetController());
    ASSERT_NE(nullptr, instance->GetFather());
    EXPECT_EQ((i == 1 ? Obj(body) : Obj(sketch))->GetImpl(0),
              instance->GetFather()->GetReference()->GetImpl(0))
        << "the node under Body comes first";
  }
}

TEST_F(TreeTest, HighlightShowsInTheDump) {
  KVONavigBox box(Obj(part));
  auto bodies = Elements(*box.GetController(), Obj(body));
  KVOIGraphNode_var node((*bodies)[1]);
  ASSERT_TRUE(!!node);
  node->SetHighlight(1);
  EXPECT_EQ(1, node->GetHighlight());
  EXPECT_NE(std::string::npos, box.GetController()->Dump().find("  1   Body  highlighted\n"));
  node->SetHighlight(0);
  EXPECT_EQ(std::string::npos, box.GetController()->Dump().find("highlighted"));
}

TEST_F(TreeTest, RedrawReadsTheObjectsNodesAgain) {
  KVONavigBox box(Obj(part));
  // Both changes are made before the first redraw. Pad's new name must still be missing after Body
  // is redrawn, because its remaining node under Sketch was not read again.
  pad->name = "Pad.1";
  body->children.clear();
  KVOIRedrawEvent_var redraw(Obj(body));
  ASSERT_TRUE(!!redraw);
  redraw->Redraw();
  EXPECT_EQ("  0 Part\n  1   Body\n  1   Sketch\n  2     Pad\n", box.GetController()->Dump())
      << "only Body's node was read again";
  KVOIRedrawEvent_var(Obj(pad))->Redraw();
  EXPECT_EQ("  0 Part\n  1   Body\n  1   Sketch\n  2     Pad.1\n", box.GetController()->Dump());
}

TEST(KVORedrawObject, EachRedrawReachesWhatItNames) {
  struct Model {
    KVOClassHandle<NavNode> part{new NavNode("Part")}, body{new NavNode("Body")},
        sketch{new NavNode("Sketch")}, pad{new NavNode("Pad")}, extra{new NavNode("Extra")};
  };
  struct Case {
    const char* name;
    // A pointer to a member function, so that one loop can run each kind of redraw on the same
    // model.
    void (KVOIRedrawEvent::*redraw)();  // asked of Body
    void (*change)(Model&);             // made in the model after the tree was built
    const char* dump;
  };
  const Case cases[] = {
      {"node: its look and children", &KVOIRedrawEvent::Redraw,
       [](Model& m) {
         m.body->name = "Body2";
         m.body->children.clear();
       },
       "  0 Part\n  1   Body2\n  1   Sketch\n  2     Pad\n"},
      {"node look only", &KVOIRedrawEvent::RedrawNodeVisu,
       [](Model& m) {
         // The same change as in the case above, but only the look is read: the new name appears
         // while Pad stays under Body.
         m.body->name = "Body2";
         m.body->children.clear();
       },
       "  0 Part\n  1   Body2\n  2     Pad\n  1   Sketch\n  2     Pad\n"},
      {"parent: its children again, those kept as they were", &KVOIRedrawEvent::RedrawParent,
       [](Model& m) {
         // Part reads its children again and drops Sketch, but the kept Body node is not read
         // itself and so still shows its old name.
         m.body->name = "Body2";
         m.part->children = {m.body.get()};
       },
       "  0 Part\n  1   Body\n  2     Pad\n"},
      {"children", &KVOIRedrawEvent::RedrawChildren,
       [](Model& m) {
         // Only the Pad node under Body is read again, with its name and its new child; the one
         // under Sketch belongs to another parent and stays as it was.
         m.pad->name = "Pad2";
         m.pad->children = {m.extra.get()};
       },
       "  0 Part\n  1   Body\n  2     Pad2\n  3       Extra\n  1   Sketch\n  2     Pad\n"},
      {"children looks", &KVOIRedrawEvent::RedrawChildrenVisu,
       [](Model& m) {
         // The name changes under Body, but Extra is not shown because the children of Pad are not
         // read.
         m.pad->name = "Pad2";
         m.pad->children = {m.extra.get()};
       },
       "  0 Part\n  1   Body\n  2     Pad2\n  1   Sketch\n  2     Pad\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Model m;
    m.part->children = {m.body.get(), m.sketch.get()};
    m.body->children = {m.pad.get()};
    m.sketch->children = {m.pad.get()};
    KVONavigBox box(Obj(m.part));
    // Made after the tree is built; otherwise the first build would already show the change and
    // the redraw would prove nothing.
    k.change(m);
    (KVOIRedrawEvent_var(Obj(m.body)).get()->*k.redraw)();
    EXPECT_EQ(k.dump, box.GetController()->Dump());
  }
}

// Below Pad the way from the root is Part, Body, Pad, so Part is left out there and the build
// ends. Pad itself still appears twice, because neither of its nodes lies on the way to the other.
TEST_F(TreeTest, ObjectOnItsOwnWayFromTheRootIsNotShownAgain) {
  pad->children = {part.get()};  // a cycle in the model
  KVONavigBox box(Obj(part));
  EXPECT_EQ("  0 Part\n  1   Body\n  2     Pad\n  1   Sketch\n  2     Pad\n", box.GetController()->Dump());
  pad->children.clear();
}

TEST(KVONavigController, ObjectWithoutNavigationIsANamelessLeaf) {
  KVOBaseUnknown_var plain(new KVOObject("NavTestPlain"));
  KVONavigBox box(plain);
  EXPECT_EQ("  0 (no name)\n", box.GetController()->Dump());
}

TEST(KVONavigController, ADeepChainIsBuiltPrintedAndLetGoWithoutRecursion) {
  // Deep enough to exhaust the call stack of any walk that recurses level by level.
  constexpr int kDepth = 200000;
  // Declared outside the inner block so that the objects outlive the controller. Children are
  // plain pointers and the vector holds each object, so letting the chain go does not recurse
  // either.
  std::vector<KVOClassHandle<NavNode>> chain;
  for (int i = 0; i < kDepth; ++i) chain.emplace_back(new NavNode(("N" + std::to_string(i)).c_str()));
  for (int i = 0; i + 1 < kDepth; ++i) chain[i]->children = {chain[i + 1].get()};
  std::string dump;
  {
    KVONavigController c(Obj(chain[0]));
    EXPECT_EQ(kDepth, c.CountNodes());
    dump = c.Dump();
  }
  // The indentation stops growing: each line is at most its depth, twenty blanks and its name.
  std::istringstream lines(dump);
  std::string line, last;
  int count = 0;
  while (std::getline(lines, line)) {
    // The last line has six digits of depth, a space, twenty blanks and seven characters of name,
    // which makes 34 against the limit of 35. Two blanks for each level without a stop would make
    // the dump grow with the square of the depth.
    EXPECT_LE(line.size(), 7u + 20u + 8u) << line;
    ++count;
    last = line;
  }
  EXPECT_EQ(kDepth, count);
  EXPECT_EQ("199999                     N199999", last);
}

// Node types follow the types of the objects they show, so extensions bind on them.
TEST(KVOGraphNode, NodeTypeIsTheObjectTypeFollowedByNode) {
  KVOMetaClass::DeclareLateType("NavTestFeature");
  // The parent type given here is what makes the node type of NavTestPad a kind of
  // NavTestFeature_node, so an extension on the parent's node type also serves the pad's nodes.
  KVOMetaClass::DeclareLateType("NavTestPad", "NavTestFeature");
  KVOBaseUnknown_var pad(new KVOObject("NavTestPad"));
  KVOClassHandle<KVOGraphNode> node(new KVOGraphNode(pad));
  EXPECT_STREQ("NavTestPad_node", node->IsA());
  EXPECT_TRUE(node->IsAKindOf("NavTestFeature_node"));
  EXPECT_TRUE(node->IsAKindOf("KVOGraphNode"));
  EXPECT_FALSE(node->IsAKindOf("NavTestPad"));
}

TEST(KVOGraphNode, OnlyKnownPixmapNamesAreValid) {
  // The known names are shared between tests, so the table is cleared before use and again at the
  // end.
  KVOGraphNode::ResetKnownPixmapNames();
  KVOGraphNode::AddKnownPixmapName("I_MaskToUpdate");
  struct Case {
    const char* name;
    const char* answer;
  };
  const Case cases[] = {{"I_MaskToUpdate", "I_MaskToUpdate"}, {"I_MaskUnknown", ""}, {"", ""}};
  for (const Case& k : cases) EXPECT_EQ(k.answer, KVOGraphNode::isPixmapNameValid(k.name).str()) << k.name;
  KVOGraphNode::ResetKnownPixmapNames();
  EXPECT_EQ("", KVOGraphNode::isPixmapNameValid("I_MaskToUpdate").str());
}

TEST_F(TreeTest, TheContainerListsTheRootsAndClearsTheSelection) {
  KVONavigController c(Obj(part));
  ASSERT_EQ(S_OK, c.AddRoot(Obj(sketch)));
  KVOListValKVOBaseUnknown_var roots;
  ASSERT_EQ(S_OK, c.GetContainer()->GetRootObjects(roots));
  ASSERT_EQ(2, roots.Size());
  EXPECT_EQ(Obj(sketch)->GetImpl(0), roots[2]->GetImpl(0));
  EXPECT_EQ(S_OK, c.Select(NodeOf(c, Obj(body))));
  // With Sketch added as a second root, Pad has three nodes: under Body, under the first Sketch
  // and under the root Sketch. The third is chosen here, and the second argument of 1 adds it to
  // the selection instead of replacing Body, hence the count of 2.
  EXPECT_EQ(S_OK, c.Select(NodeOf(c, Obj(pad), 3), 1));
  EXPECT_EQ(2, c.GetSelectionCount());
  c.GetContainer()->ClearSelection();
  EXPECT_EQ(0, c.GetSelectionCount());
  EXPECT_EQ(std::string::npos, c.Dump().find("selected"));
}
