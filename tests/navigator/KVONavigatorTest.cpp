// The specification tree: nodes built from the objects' navigation, associated elements, highlight,
// redraws and the text dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOGraphNode.h"
#include "KVOIGraphNode.h"
#include "KVOINavigElement.h"
#include "KVOINavigateObject.h"
#include "KVOIRedrawEvent.h"
#include "KVONavigBox.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOObject.h"
#include "KVORedrawObject.h"

namespace {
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
    for (NavNode* c : children) list->Append(KVOBaseUnknown_var(static_cast<KVOObject*>(c)));
    return list;
  }
  std::string name;
  std::vector<NavNode*> children;  // held by the test
  int childrenAsked = 0;
};

// Every test node answers the redraw through the platform's adapter.
class NavTestRedraw : public KVORedrawObject {
  KVO_DECLARE_CLASS
};
}  // namespace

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

std::unique_ptr<KVOListValKVOBaseUnknown_var> Elements(KVONavigController& c, KVOBaseUnknown* o) {
  return std::unique_ptr<KVOListValKVOBaseUnknown_var>(c.GetAssociatedElements(o));
}
}  // namespace

TEST_F(TreeTest, TreeFollowsTheNavigationOfEachObject) {
  KVONavigBox box(static_cast<KVOObject*>(part.get()));
  KVONavigController* c = box.GetController();
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("Part\n  Body\n    Pad\n  Sketch\n    Pad\n", c->Dump());
}

TEST_F(TreeTest, ControllersAreListedWhileTheyLive) {
  EXPECT_EQ(nullptr, KVONavigController::_ControllerList);
  {
    KVONavigBox a(static_cast<KVOObject*>(part.get()));
    KVONavigBox b(static_cast<KVOObject*>(body.get()));
    ASSERT_NE(nullptr, KVONavigController::_ControllerList);
    EXPECT_EQ(2, KVONavigController::_ControllerList->Size());
  }
  EXPECT_EQ(nullptr, KVONavigController::_ControllerList);
}

TEST_F(TreeTest, AssociatedElementsAreEveryNodeOfTheObject) {
  KVONavigBox box(static_cast<KVOObject*>(part.get()));
  KVONavigController& c = *box.GetController();
  struct Case {
    KVOBaseUnknown* object;
    int nodes;
  };
  KVOClassHandle<NavNode> stranger(new NavNode("Stranger"));
  const Case cases[] = {{static_cast<KVOObject*>(pad.get()), 2},
                        {static_cast<KVOObject*>(body.get()), 1},
                        {static_cast<KVOObject*>(stranger.get()), 0},
                        {nullptr, 0}};
  for (const Case& k : cases) EXPECT_EQ(k.nodes, Elements(c, k.object)->Size());
  // Each element is a graph node whose navigation instance leads to its father and reference.
  auto pads = Elements(c, static_cast<KVOObject*>(pad.get()));
  KVOINavigElement_var element((*pads)[2]);
  ASSERT_TRUE(!!element);
  KVONavigInstance* instance = element->GetNavigInstance();
  EXPECT_EQ(static_cast<KVOObject*>(pad.get())->GetImpl(0), instance->GetReference()->GetImpl(0));
  ASSERT_NE(nullptr, instance->GetFather());
  EXPECT_EQ(static_cast<KVOObject*>(sketch.get())->GetImpl(0),
            instance->GetFather()->GetReference()->GetImpl(0));
}

TEST_F(TreeTest, HighlightShowsInTheDump) {
  KVONavigBox box(static_cast<KVOObject*>(part.get()));
  auto bodies = Elements(*box.GetController(), static_cast<KVOObject*>(body.get()));
  KVOIGraphNode_var node((*bodies)[1]);
  ASSERT_TRUE(!!node);
  node->SetHighlight(1);
  EXPECT_EQ(1, node->GetHighlight());
  EXPECT_EQ("Part\n  Body [highlighted]\n    Pad\n  Sketch\n    Pad\n", box.GetController()->Dump());
  node->SetHighlight(0);
  EXPECT_EQ(std::string::npos, box.GetController()->Dump().find("highlighted"));
}

TEST_F(TreeTest, RedrawReadsTheObjectsNodesAgain) {
  KVONavigBox box(static_cast<KVOObject*>(part.get()));
  pad->name = "Pad.1";
  body->children.clear();
  KVOIRedrawEvent_var redraw(static_cast<KVOObject*>(body.get()));
  ASSERT_TRUE(!!redraw);
  redraw->Redraw();
  EXPECT_EQ("Part\n  Body\n  Sketch\n    Pad\n", box.GetController()->Dump())
      << "only Body's node was read again";
  KVOIRedrawEvent_var(static_cast<KVOObject*>(pad.get()))->Redraw();
  EXPECT_EQ("Part\n  Body\n  Sketch\n    Pad.1\n", box.GetController()->Dump());
}

TEST_F(TreeTest, ObjectOnItsOwnWayFromTheRootIsNotShownAgain) {
  pad->children = {part.get()};  // a cycle in the model
  KVONavigBox box(static_cast<KVOObject*>(part.get()));
  EXPECT_EQ("Part\n  Body\n    Pad\n  Sketch\n    Pad\n", box.GetController()->Dump());
  pad->children.clear();
}

TEST(KVONavigController, ObjectWithoutNavigationIsANamelessLeaf) {
  KVOBaseUnknown_var plain(new KVOObject("NavTestPlain"));
  KVONavigBox box(plain);
  EXPECT_EQ("(no name)\n", box.GetController()->Dump());
}
