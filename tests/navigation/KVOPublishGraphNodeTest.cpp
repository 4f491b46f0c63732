// Publication nodes: their texts, icon and alias, the path of a command sent to them, and whether the
// publication still resolves.
#include <gtest/gtest.h>

#include <memory>

#include "KVOIAlias.h"
#include "KVOIIcon.h"
#include "KVOINavigateObjectModify.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPublishGraphNode.h"
#include "KVOSpecContainer.h"

namespace {
// The implicit conversion to the base class gives the pointer that the interface handles and the
// tree helpers take.
KVOBaseUnknown* Unk(KVOPublishGraphNode* node) {
  return node;
}

// The order of the members matters: the container and the point are initialised from the builder,
// so it has to be declared before them.
struct Published {
  KVOPartBuilder b;
  KVOSpecContainer* spec = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* face = b.Point(b.Part(), "Point.1", 0, 0, 0);
  // A null type or target leaves that attribute unset, which is how the cases get incomplete
  // connectors.
  KVOSpecFeature* Connector(const char* alias, const char* type, KVOSpecFeature* target) {
    KVOSpecFeature* c = spec->CreateFeature("Connector", alias);
    if (type) c->SetStringAttr("Type", type);
    if (target) c->SetFeatureAttr("Target", target);
    return c;
  }
};
}  // namespace

// A connector is resolved by its target, or without one when its type is ElectricalConnector. A
// length is resolved when it has a path builder. A parameter of feature type stays unresolved even
// inside the part, and so do a plain point and a node that publishes nothing.
TEST(KVOPublishGraphNode, IsUnresolvedFollowsWhatIsPublished) {
  Published p;
  // A length kept outside any tree has no path builder; one in the part has.
  KVOSpecFeature* loose = p.spec->CreateFeature("LengthParameter", "Loose");
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    unsigned char unresolved;
  };
  const Case cases[] = {
      {"a connector with a target", U(p.Connector("C1", "Face", p.face)), 0},
      {"an electrical connector without target", U(p.Connector("C2", "ElectricalConnector", nullptr)), 0},
      {"another connector without target", U(p.Connector("C3", "Face", nullptr)), 1},
      {"a connector without type or target", U(p.Connector("C4", nullptr, nullptr)), 1},
      {"a parameter of feature type", U(p.b.Parameter("Feature1", 0.0, "FeatureParameter")), 1},
      {"a length with a path builder", U(p.b.Parameter("Length1", 20.0)), 0},
      {"a length without a path builder", U(loose), 1},
      {"another object", U(p.face), 1},
      {"nothing", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOClassHandle<KVOPublishGraphNode> node(new KVOPublishGraphNode("Pub", KVOBaseUnknown_var(c.object)));
    EXPECT_EQ(c.unresolved, node->IsUnresolved());
  }
}

// Here the child list has to be null and not empty, unlike that of a feature, whose empty list is
// expected elsewhere. The name and the icon are fixed: SetAlias leaves the text as it was, and
// SetIconName fails.
TEST(KVOPublishGraphNode, ANodeShowsItsNameAsALeafWithItsIcon) {
  Published p;
  KVOClassHandle<KVOPublishGraphNode> node(new KVOPublishGraphNode("Face.1", KVOBaseUnknown_var(U(p.face))));
  EXPECT_EQ(std::vector<std::string>{"(none)"}, KVONavigationTestChildren(Unk(node.get())))
      << "null: the navigator treats it as a leaf";
  std::unique_ptr<KVOListValKVOUnicodeString> texts(
      KVOINavigateObject_var(Unk(node.get()))->GetIdentificators());
  ASSERT_EQ(1, texts->Size());
  // The list counts from 1, so this is its single entry.
  EXPECT_EQ("Face.1", (*texts)[1].str());
  KVOIAlias_var alias(Unk(node.get()));
  alias->SetAlias("Renamed");
  EXPECT_EQ("Face.1", alias->GetAlias().str());
  KVOIIcon_var icon(Unk(node.get()));
  KVOUnicodeString name;
  EXPECT_EQ(S_OK, icon->GetIconName(name));
  EXPECT_EQ("I_Publication", name.str());
  EXPECT_EQ(E_FAIL, icon->SetIconName("I_Other"));
  EXPECT_EQ(nullptr, KVOPublishGraphNode::CreateItself());
}

// The path runs from the part down to the parameter, so Length1 gives the two elements Part1 and
// Length1 in that order. An object without a path builder, or no object, gives no elements.
TEST(KVOPublishGraphNode, ACommandSentToTheNodeGoesToThePathOfThePublishedObject) {
  Published p;
  KVOSpecFeature* length = p.b.Parameter("Length1", 20.0);
  KVOSpecFeature* loose = p.spec->CreateFeature("LengthParameter", "Loose");
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    std::vector<KVOBaseUnknown*> path;
  };
  const Case cases[] = {
      {"a parameter of the part", U(length), {U(p.b.Part()), U(length)}},
      {"a parameter without a path builder", U(loose), {}},
      {"nothing", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOClassHandle<KVOPublishGraphNode> node(new KVOPublishGraphNode("Pub", KVOBaseUnknown_var(c.object)));
    // Starts at a value other than 0, so that the check below proves the call wrote the flag.
    unsigned char flag = 7;
    KVOClassHandle<KVOPathElement> path;
    path.Attach(KVOINavigateObjectModify_var(Unk(node.get()))->DecodeSentCommand(flag));
    EXPECT_EQ(0, flag);
    std::vector<KVOBaseUnknown*> elements;
    // A null path ends the loop before its size is read and counts as no elements, which the last
    // two cases expect. Elements are numbered from 1 up to and including GetSize.
    for (int i = 1; path && i <= path->GetSize(); ++i) elements.push_back(path->GetElement(i));
    EXPECT_EQ(c.path, elements);
  }
}

// The copy answers 1 for IsUnresolved because the published object is a point, for which the
// original answers 1 as well. Assignment is tried on a node made without a name, so Face.1 can
// only have come from the source node.
TEST(KVOPublishGraphNode, ACopyPublishesTheSameObjectUnderTheSameName) {
  Published p;
  KVOClassHandle<KVOPublishGraphNode> node(new KVOPublishGraphNode("Face.1", KVOBaseUnknown_var(U(p.face))));
  KVOClassHandle<KVOPublishGraphNode> copy(new KVOPublishGraphNode(*node.get()));
  EXPECT_EQ("Face.1", copy->GetAlias().str());
  EXPECT_EQ(1, copy->IsUnresolved());
  KVOClassHandle<KVOPublishGraphNode> assigned(new KVOPublishGraphNode);
  EXPECT_EQ("", assigned->GetAlias().str());
  *assigned.get() = *node.get();
  EXPECT_EQ("Face.1", assigned->GetAlias().str());
}
