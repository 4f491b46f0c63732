// B-Rep part tools in the specification tree: their node's icon by kind and plain look, no reaction of
// their own to selections and actions, their edit path and their paths in the tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOBRepPartToolNavigateObject.h"
#include "KVOGraphNode.h"
#include "KVOIAlias.h"
#include "KVOINavigModify.h"
#include "KVOINavigateObjectModify.h"
#include "KVOINavigateObjectToGraph.h"
#include "KVONavigController.h"
#include "KVONavigPathList.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"

namespace {
// Makes tools on the main body of a small part, shows them as the root of a navigation tree, and
// reads the node's look back after a redraw. Other tests bypass the redraw and call the node's or
// the tool's interfaces directly: an update without an instance, paths in the tree, and a command
// sent to a tool. The part builder lives in the fixture, so it has to outlast the tools made from
// it.
struct Tools {
  KVOClassHandle<KVOBRepPartToolNavigateObject> Make(int kind) const {
    return KVOClassHandle<KVOBRepPartToolNavigateObject>(
        new KVOBRepPartToolNavigateObject(U(b.MainBody()), 1, U(b.Part()), kind));
  }
  KVOPartBuilder b;
};

// Converts by way of KVOObject so that the tests use one and the same base pointer. The path test
// compares this pointer directly with the leaf of a path.
KVOBaseUnknown* Obj(KVOBRepPartToolNavigateObject* tool) {
  return static_cast<KVOObject*>(tool);
}
}  // namespace

TEST(KVOBRepPartToolNavigate, TheNodeTakesTheIconOfTheToolsKindEvenAnEmptyOne) {
  Tools t;
  struct Case {
    int kind;
    const char* icon;
  };
  const Case cases[] = {
      {1, "I_Body"}, {2, "I_ReferenceElement"}, {3, "I_GeometricalSetLinear"}, {4, ""}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(c.kind);
    KVONavigController tree(Obj(tool.get()));
    KVOGraphNode* node = tree.GetRootNode();
    // A recognisable name beforehand shows that kinds 4 and 0 really write an empty icon name
    // rather than leaving the node alone. Bold and underline are switched on for the same reason:
    // their 0 afterwards must come from the redraw.
    node->SetIconName("I_Before");
    node->SetBold(1);
    node->SetUnderline(1);
    tree.Redraw(Obj(tool.get()));
    EXPECT_EQ(c.icon, node->GetIconName().str());
    EXPECT_EQ(0, node->GetBold());
    EXPECT_EQ(0, node->GetUnderline());
    EXPECT_EQ(0, node->GetMaskCount());
  }
}

TEST(KVOBRepPartToolNavigate, TheToolShowsItsObjectsAliasAsALeaf) {
  Tools t;
  KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(1);
  // The helper reports "(none)" for this tool, which has no children to list.
  EXPECT_EQ((std::vector<std::string>{"(none)"}), KVONavigationTestChildren(Obj(tool.get())));
  KVOIAlias_var alias(Obj(tool.get()));
  ASSERT_TRUE(!!alias);
  alias->SetAlias("Renamed");
  // The alias is that of the main body the tool was made on, and setting another through the tool
  // has no effect.
  EXPECT_EQ("PartBody", alias->GetAlias().str());
  KVONavigController tree(Obj(tool.get()));
  EXPECT_EQ("  0 PartBody  icon=I_Body  collapsed\n", tree.Dump());
}

TEST(KVOBRepPartToolNavigate, ANodeWhoseToolTheTreeShowsHiddenLosesItsColour) {
  Tools t;
  for (unsigned char shown : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(shown));
    KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(1);
    tool->SetTreeShowState(shown);
    KVONavigController tree(Obj(tool.get()));
    KVOGraphNode* node = tree.GetRootNode();
    // Set after the tree is built, so a loss of colour can only come from the redraw below. With
    // the show state at 1 the index stays 7, with 0 it falls to 0.
    node->SetColorIndex(7);
    tree.Redraw(Obj(tool.get()));
    EXPECT_EQ(shown ? 7 : 0, node->GetColorIndex());
  }
}

TEST(KVOBRepPartToolNavigate, WithoutAnInstanceTheIconStaysAndTheLookIsResetAllTheSame) {
  Tools t;
  KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(2);
  KVONavigController tree(Obj(tool.get()));
  KVOGraphNode* node = tree.GetRootNode();
  node->SetBold(1);
  node->SetColorIndex(7);
  // Hidden state would cost the node its colour in a redraw with an instance, as the test above
  // shows. Here the colour must survive, because without an instance the show state is not
  // applied.
  tool->SetTreeShowState(0);
  KVOINavigModify_var modify(static_cast<KVOIGraphNode*>(node));
  ASSERT_TRUE(!!modify);
  // Called on the node's interface directly, since a redraw through the tree would supply the
  // instance.
  modify->UpdateElem(nullptr);
  EXPECT_EQ("I_ReferenceElement", node->GetIconName().str());
  EXPECT_EQ(0, node->GetBold());
  EXPECT_EQ(7, node->GetColorIndex());
}

TEST(KVOBRepPartToolNavigate, SelectingOrActingOnTheNodeDoesNothingOfItsOwn) {
  Tools t;
  KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(1);
  KVONavigController tree(Obj(tool.get()));
  KVOGraphNode* node = tree.GetRootNode();
  ASSERT_EQ(S_OK, tree.Select(node));
  // Selection itself still works: the navigator marks the node, while the tool adds no default
  // action when acted upon.
  EXPECT_EQ(1, node->IsSelected()) << "the navigator's own part";
  ASSERT_EQ(S_OK, tree.Action(node));
  EXPECT_EQ(0, node->GetDefaultActionCount());
}

TEST(KVOBRepPartToolNavigate, TheToolsPathsInTheTreeAreCopiesOfThePathGiven) {
  Tools t;
  KVOClassHandle<KVOBRepPartToolNavigateObject> tool = t.Make(1);
  KVOINavigateObjectToGraph_var graph(Obj(tool.get()));
  ASSERT_TRUE(!!graph);
  KVOClassHandle<KVOPathElement> path(new KVOPathElement(U(t.b.Part())));
  path->AddChildElement(Obj(tool.get()));
  KVOPathElement* out = nullptr;
  ASSERT_EQ(S_OK, graph->GetPathInGraph(nullptr, path.get(), out));
  KVOClassHandle<KVOPathElement> copy;
  // The call hands its reference over through the raw pointer; Attach takes it without adding
  // another, so the copy is released with the handle.
  copy.Attach(out);
  EXPECT_NE(path.get(), copy.get());
  ASSERT_EQ(2, copy->GetSize());
  // Only the path is copied: its leaf is the very same tool object.
  EXPECT_EQ(Obj(tool.get()), copy->GetLeafElement());
  KVONavigPathList result;
  EXPECT_EQ(S_OK, graph->ListPathsInGraph(nullptr, path.get(), result));
  ASSERT_EQ(1, result.Size());
  EXPECT_EQ(1, result.GetFlag(1));
  EXPECT_EQ(2, result.Get(1)->GetSize());
  EXPECT_NE(path.get(), result.Get(1));
  // A null path fails and leaves the list as it was, so the entry from the call before is still
  // the only one.
  EXPECT_EQ(E_FAIL, graph->ListPathsInGraph(nullptr, nullptr, result));
  EXPECT_EQ(1, result.Size());
}

namespace {
// A tool of the late type another library declares for tools edited from the tree.
class NavigTool : public KVOObject, public KVOINavigateObject {
  KVO_OWN_INTERFACES(NavigTool, KVOObject, KVOINavigateObject)
 public:
  // The type name is what matters here: the modify interface is obtained below although neither
  // this class nor a plain object of the same type implements it in C++.
  NavigTool() : KVOObject("KVOBRepPartNavigTool") {}
  KVOListValKVOUnicodeString* GetIdentificators() override { return nullptr; }
  KVOListValKVOBaseUnknown_var* GetChildren() override { return nullptr; }
};
}  // namespace

TEST(KVOBRepPartToolNavigate, ACommandSentToAToolActsOnTheToolAlone) {
  KVOClassHandle<NavigTool> tool(new NavigTool);
  // Same type name but no navigation interface, so the modify interface is found while there is
  // nothing to build a path on.
  KVOClassHandle<KVOObject> silent(new KVOObject("KVOBRepPartNavigTool"));
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    bool path;
  };
  const Case cases[] = {{"a tool with navigation", static_cast<KVOObject*>(tool.get()), true},
                        {"a tool without", silent.get(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOINavigateObjectModify_var modify(c.object);
    ASSERT_TRUE(!!modify);
    // Starts at 0 so that the 1 expected below proves the call wrote it, even in the case where no
    // path comes back.
    unsigned char flag = 0;
    KVOClassHandle<KVOPathElement> path;
    // Takes over the reference of the returned path; for the tool without navigation the result is
    // null and the handle stays empty.
    path.Attach(modify->DecodeSentCommand(flag));
    EXPECT_EQ(1, flag);
    ASSERT_EQ(c.path, path.get() != nullptr);
    if (c.path) {
      ASSERT_EQ(1, path->GetSize());
      EXPECT_TRUE(KVOBaseUnknown_var(path->GetLeafElement()) == KVOBaseUnknown_var(c.object));
    }
  }
}
