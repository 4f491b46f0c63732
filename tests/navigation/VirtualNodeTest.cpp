// Grouping nodes: what they accept, what they hold and release, their labels and icons, and how their
// node extension shows them and the publications in the tree.
#include <gtest/gtest.h>

#include <memory>

#include "KVOGraphNode.h"
#include "KVOIAlias.h"
#include "KVOIIcon.h"
#include "KVOINavigateObjectModify.h"
#include "KVONavigController.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOPublishGraphNode.h"
#include "KVOSpecContainer.h"
#include "KVOZOLTStringManager.h"
#include "VirtualNode.h"

using Labels = std::vector<std::string>;

namespace {
// Fills grouping nodes with features or publications and checks what is accepted, in which order
// it is listed and which references are kept. Group makes a node for a key, operator<< names the
// types it accepts, and AppendIfTypeOK then takes or refuses an object, so the types are given
// before the objects. Features are listed without a reference while publications are counted once
// per entry, which is why the tests follow reference counts through FilterOut and Empty. The last
// test shows groups through a KVONavigController and compares its text dump before and after a
// target is lost.
KVOClassHandle<VirtualNode> Group(const char* key) {
  return KVOClassHandle<VirtualNode>(new VirtualNode(key));
}

KVOClassHandle<KVOPublishGraphNode> Publication(const char* name, KVOBaseUnknown* object) {
  return KVOClassHandle<KVOPublishGraphNode>(new KVOPublishGraphNode(name, KVOBaseUnknown_var(object)));
}

// Converts in one place, so that a group can be passed to the interface handles and tree helpers
// that take a KVOBaseUnknown.
KVOBaseUnknown* Unk(VirtualNode* group) {
  return group;
}

// A small part with one feature of each kind the groups are asked about.
struct Kinds {
  // The builder has to stay the first member: the features below are created from it by their
  // initialisers, which run in declaration order. For the same reason point comes before the
  // constraint that refers to it.
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Part(), "Point.1", 0, 0, 0);
  KVOSpecFeature* axis = b.Add(b.Part(), "AxisSystem", "Axis System.1");
  KVOSpecFeature* constraint = b.Constraint(b.Part(), "Offset.1", point);
  KVOSpecFeature* parameter = b.Parameter("Length1", 2.0);
  KVOSpecFeature* body = b.Body("Body.2");
};
}  // namespace

TEST(VirtualNode, AppendIfTypeOKTakesTheAcceptedTypesAndTheirKinds) {
  Kinds k;
  struct Case {
    const char* name;
    std::vector<const char*> types;
    KVOBaseUnknown* object;
    int appended;
  };
  const Case cases[] = {
      {"a derived late type", {"GeometricalElement3D"}, U(k.point), 1},
      {"the type itself", {"AxisSystem"}, U(k.axis), 1},
      {"a derived type of the second type", {"ConstraintPRT", "Literal"}, U(k.parameter), 1},
      {"another type", {"GeometricalElement3D"}, U(k.body), 0},
      {"an unknown type name accepts nothing", {"NoSuchLateType"}, U(k.point), 0},
      {"no accepted type", {}, U(k.point), 0},
      {"a null handle", {"GeometricalElement3D"}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new group for each case, since both the accepted types and the entries stay in the group.
    auto group = Group("Test");
    for (const char* type : c.types) *group.get() << type;
    EXPECT_EQ(c.appended, group->AppendIfTypeOK(KVOBaseUnknown_var(c.object)));
    EXPECT_EQ(c.appended, group->SubNodesNumber());
  }
}

// Offering Point.1 a second time returns 1 again and adds a third entry, so a caller who wants no
// duplicates has to see to it before appending.
TEST(VirtualNode, AnObjectOfferedTwiceIsListedTwiceAndGetChildrenListsInOrder) {
  Kinds k;
  auto group = Group(KVOZOLTStringManager::ReferenceElements());
  *group.get() << "GeometricalElement3D";
  for (KVOSpecFeature* f : {k.point, k.axis, k.point})
    EXPECT_EQ(1, group->AppendIfTypeOK(KVOBaseUnknown_var(U(f))));
  EXPECT_EQ(3, group->SubNodesNumber());
  EXPECT_EQ((Labels{"Point.1", "Axis System.1", "Point.1"}), KVONavigationTestChildren(Unk(group.get())));
}

TEST(VirtualNode, AFeatureGroupHoldsNoReferenceAndForgetsAFeatureThatWent) {
  Kinds k;
  auto group = Group(KVOZOLTStringManager::ReferenceElements());
  *group.get() << "GeometricalElement3D";
  // Taken before the first append, so that an equal count later shows that the group added no
  // reference of its own.
  const ULONG before = U(k.point)->GetRefCount();
  group->AppendIfTypeOK(KVOBaseUnknown_var(U(k.point)));
  group->AppendIfTypeOK(KVOBaseUnknown_var(U(k.axis)));
  EXPECT_EQ(before, U(k.point)->GetRefCount());
  // The axis system leaves the model and is destroyed while the group still lists it.
  U(k.axis)->AddRef();
  // The extra reference keeps the axis system alive through its removal. The group is thus first
  // read with a feature that is removed but still exists, and after the Release below with one
  // that is destroyed.
  k.axis->remove(0);
  EXPECT_EQ(Labels{"Point.1"}, KVONavigationTestChildren(Unk(group.get()))) << "a removed feature";
  U(k.axis)->Release();
  EXPECT_EQ(Labels{"Point.1"}, KVONavigationTestChildren(Unk(group.get()))) << "a destroyed feature";
  group->Empty();
  EXPECT_EQ(0, group->SubNodesNumber());
  // Emptying must not release the point either: the group took no reference, so a release here
  // would take away one that belongs to somebody else.
  EXPECT_EQ(before, U(k.point)->GetRefCount());
}

// Unlike features, publications are held by the group. The first one is appended twice, so its
// count is 1 for the test's handle plus 2 for the entries, which makes 3.
TEST(VirtualNode, ThePublicationsGroupHoldsEachEntryOnceAndLetsItGoWhenItLeaves) {
  Kinds k;
  auto group = Group(KVOZOLTStringManager::Publication());
  *group.get() << "KVOPublishGraphNode";
  auto first = Publication("Face.1", U(k.point));
  auto second = Publication("Length", U(k.parameter));
  auto third = Publication("Axis", U(k.axis));
  for (KVOPublishGraphNode* node : {first.get(), first.get(), second.get(), third.get()})
    EXPECT_EQ(1, group->AppendIfTypeOK(KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(node))));
  EXPECT_EQ(3u, first->GetRefCount()) << "ours and one per entry";
  EXPECT_EQ(2u, second->GetRefCount());
  // Two neighbouring entries go; the others keep their order.
  group->FilterOut([](KVOBaseUnknown* node) {
    // Returning 1 takes the entry out and 0 keeps it. Face.1 (twice) and Length go, so their
    // counts fall back to 1, while Axis stays; a node without an alias would stay too.
    KVOIAlias_var alias(node);
    return alias && alias->GetAlias().str() != "Axis" ? 1 : 0;
  });
  EXPECT_EQ(1u, first->GetRefCount());
  EXPECT_EQ(1u, second->GetRefCount());
  EXPECT_EQ(Labels{"Axis"}, KVONavigationTestChildren(Unk(group.get())));
  // Two fresh entries bring the count of the first publication back to 3, so Empty has to release
  // it exactly twice to end at 1.
  group->AppendIfTypeOK(KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(first.get())));
  group->AppendIfTypeOK(KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(first.get())));
  group->Empty();
  EXPECT_EQ(1u, first->GetRefCount()) << "each entry released once";
  EXPECT_EQ(1u, third->GetRefCount());
}

TEST(VirtualNode, FilterOutRemovesNeighboursAndKeepsTheOrderOfTheOthers) {
  Kinds k;
  auto group = Group(KVOZOLTStringManager::Parameters());
  *group.get() << "Literal";
  KVOSpecFeature* second = k.b.Parameter("Width", 3.0);
  KVOSpecFeature* third = k.b.Parameter("Depth", 4.0);
  KVOSpecFeature* fourth = k.b.Parameter("Height", 5.0);
  for (KVOSpecFeature* f : {k.parameter, second, third, fourth})
    group->AppendIfTypeOK(KVOBaseUnknown_var(U(f)));
  // Width and Depth are entries 2 and 3. When entry 2 is taken out, Depth moves into its place, so
  // a walk that stepped on regardless would skip it and leave it in the list.
  group->FilterOut([](KVOBaseUnknown* object) {
    KVOIAlias_var alias(object);
    return alias && (alias->GetAlias().str() == "Width" || alias->GetAlias().str() == "Depth") ? 1 : 0;
  });
  EXPECT_EQ((Labels{"Length1", "Height"}), KVONavigationTestChildren(Unk(group.get())));
}

TEST(VirtualNode, LabelsIconsAndCommandsGoByKey) {
  struct Case {
    const char* key;
    const char* label;
    const char* icon;
  };
  // The last two keys have no icon and serve as their own label. The lower-case one shows that
  // keys are compared with regard to case.
  const Case cases[] = {
      {"ReferenceElements", "Reference Elements", "I_ReferenceElement"},
      {"Constraints", "Constraints", "I_Constraint"},
      {"Parameters", "Parameters", "I_Parameters"},
      {"AxisSystem", "Axis Systems", "I_3DAxisSystem"},
      {"Publication", "Publications", "I_Publications"},
      {"ExternalViews", "ExternalViews", "unchanged"},
      {"parameters", "parameters", "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto group = Group(c.key);
    // The caller owns the list that GetIdentificators returns. Its positions start at 1, hence the
    // index below.
    std::unique_ptr<KVOListValKVOUnicodeString> texts(
        KVOINavigateObject_var(Unk(group.get()))->GetIdentificators());
    ASSERT_EQ(1, texts->Size());
    EXPECT_EQ(c.label, (*texts)[1].str());
    KVOIIcon_var icon(Unk(group.get()));
    // Filled in beforehand to show that GetIconName leaves the name alone for a key without an
    // icon, although it still returns S_OK.
    KVOUnicodeString name("unchanged");
    EXPECT_EQ(S_OK, icon->GetIconName(name));
    EXPECT_EQ(c.icon, name.str());
    EXPECT_EQ(E_FAIL, icon->SetIconName("I_Other"));
    // Starts at 0 so that the 1 expected below can only have been set by DecodeSentCommand, which
    // returns no command.
    unsigned char flag = 0;
    EXPECT_EQ(nullptr, KVOINavigateObjectModify_var(Unk(group.get()))->DecodeSentCommand(flag));
    EXPECT_EQ(1, flag);
  }
  EXPECT_EQ(nullptr, VirtualNode::CreateItself());
}

// The node extension at each update: the icon, the group's depth (0, collapsed, for a publication), the
// unresolved mask when the navigator knows its pixmap.
TEST(VirtualNodeNode, UpdateElemSetsTheIconTheDepthAndTheUnresolvedMask) {
  struct Case {
    const char* name;
    const char* key;
    int depth;
    bool knownMask;
    const char* dump;
    const char* after;  // once the first target is gone
  };
  // In the last case the group holds the same two publications, yet with depth 0 the dump ends
  // after the group's own line.
  const Case cases[] = {
      {"publications, open", "Publication", -1, true,
       "  0 Publications  icon=I_Publications\n"
       "  1   Resolved  icon=I_Publication  collapsed\n"
       "  1   Unresolved  icon=I_Publication  masks=I_MaskUnresolved  collapsed\n",
       "  0 Publications  icon=I_Publications\n"
       "  1   Resolved  icon=I_Publication  masks=I_MaskUnresolved  collapsed\n"
       "  1   Unresolved  icon=I_Publication  masks=I_MaskUnresolved  collapsed\n"},
      {"publications, the mask unknown", "Publication", -1, false,
       "  0 Publications  icon=I_Publications\n"
       "  1   Resolved  icon=I_Publication  collapsed\n"
       "  1   Unresolved  icon=I_Publication  collapsed\n",
       "  0 Publications  icon=I_Publications\n"
       "  1   Resolved  icon=I_Publication  collapsed\n"
       "  1   Unresolved  icon=I_Publication  collapsed\n"},
      {"a part's group, collapsed", "Constraints", 0, true, "  0 Constraints  icon=I_Constraint  collapsed\n",
       "  0 Constraints  icon=I_Constraint  collapsed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mask has to be known before the tree is built, because the first dump already expects it
    // on the unresolved publication.
    if (c.knownMask) KVOGraphNode::AddKnownPixmapName("I_MaskUnresolved");
    KVOPartBuilder b;
    KVOSpecContainer* spec = b.Document()->GetSpecContainerImpl();
    KVOSpecFeature* target = b.Point(b.Part(), "Point.1", 0, 0, 0);
    KVOSpecFeature* linked = spec->CreateFeature("Connector", "Connector.1");
    linked->SetFeatureAttr("Target", target);
    // This connector gets no target, so its publication counts as unresolved from the start; the
    // one above becomes so only when its target is cleared.
    KVOSpecFeature* broken = spec->CreateFeature("Connector", "Connector.2");
    auto group = Group(c.key);
    *group.get() << "KVOPublishGraphNode";
    group->SetCollapseDepth(c.depth);
    auto resolved = Publication("Resolved", U(linked));
    auto unresolved = Publication("Unresolved", U(broken));
    for (KVOPublishGraphNode* node : {resolved.get(), unresolved.get()})
      group->AppendIfTypeOK(KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(node)));
    {
      // The tree lives in an inner block, so it is gone before the group is emptied.
      KVONavigController tree(Unk(group.get()));
      EXPECT_EQ(c.dump, tree.Dump());
      // Once the target is gone, the next update marks the first one too; updates add no mask twice.
      linked->SetFeatureAttr("Target", nullptr);
      // Both nodes are updated again: the first has to gain the mask, and the second, which
      // already has it, must still show it once.
      for (KVOPublishGraphNode* node : {resolved.get(), unresolved.get()})
        tree.Redraw(static_cast<KVOBaseUnknown*>(node));
      EXPECT_EQ(c.after, tree.Dump());
    }
    group->Empty();
    // The known names are shared by all graph nodes. Without this reset the second case would
    // still find the mask known from the first.
    KVOGraphNode::ResetKnownPixmapNames();
  }
}
