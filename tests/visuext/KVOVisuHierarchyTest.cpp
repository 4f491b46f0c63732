/*
 * Tests the tree a viewer shows, which differs from the tree of features: some fathers are
 * skipped, and their children appear further up. The helpers turn each answer of KVOIVisuHierarchy
 * into aliases, so a test builds a small part and compares names upwards (father, visualisation
 * parent) or downwards (children). They also take over what the calls hand out, deleting iterators
 * and releasing the father's reference. The upward and downward tests cover the same rules from
 * both ends, so a change to how a kind of father is treated can affect both.
 */
#include <memory>
#include <string>
#include <vector>

#include "KVOIVisuHierarchy.h"
#include "KVOMechFeatHierarchy.h"
#include "KVOPrtSpecObjectIterator.h"
#include "KVOVisuTestModel.h"

namespace {
void DeclareTypes() {
  KVOEnsureTestTypes("KVOVisuHierarchyTest", {{"HYXSplit", "GeometricalElement3D"},
                                              {"HYXTrim", "GeometricalElement3D"},
                                              {"UserPattern", "MechanicalFeature"},
                                              {"HYXSplitter", "GeometricalElement3D"}});
}

KVOIVisuHierarchy_var HierarchyOf(KVOSpecFeature* f) {
  return KVOIVisuHierarchy_var(Unk(f));
}

// The aliases an iterator hands out; the iterator is deleted.
std::vector<std::string> Aliases(KVOPrtSpecObjectIterator* iterator) {
  std::unique_ptr<KVOPrtSpecObjectIterator> owned(iterator);
  std::vector<std::string> aliases;
  while (KVOBaseUnknown* o = owned ? owned->next() : nullptr) aliases.push_back(AliasOf(o));
  return aliases;
}

using Names = std::vector<std::string>;

Names ChildrenOf(KVOSpecFeature* f, HRESULT expected = S_OK) {
  KVOPrtSpecObjectIterator* children = nullptr;
  // Checks the result code here because the names alone cannot show it: a null iterator and an
  // empty one both give an empty vector.
  EXPECT_EQ(expected, HierarchyOf(f)->GetChildren(children));
  return Aliases(children);
}

std::string VisuParentOf(KVOSpecFeature* f) {
  KVOPrtSpecObjectIterator* parent = nullptr;
  if (FAILED(HierarchyOf(f)->GetVisuParent(parent))) return "(failed)";
  Names names = Aliases(parent);
  // A call that succeeds with no parent or with several gives "(not one)", which matches no
  // expected alias and so fails the comparison.
  return names.size() == 1 ? names[0] : "(not one)";
}

std::string FatherOf(KVOSpecFeature* f) {
  KVOISpecObject_var father;
  father.Attach(HierarchyOf(f)->GetFather());  // handed over with one reference
  return AliasOf(father);
}
}  // namespace

TEST(KVOVisuHierarchy, FathersAreOrdinaryTransparentOrPatterns) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  struct Case {
    const char* type;
    int kind;
  };
  // HYXSplit and HYXSplitter are declared with the same second type name yet differ in kind, so a
  // match on the start of the name would be wrong.
  const Case cases[] = {
      {"Pad", KVOMechFeatHierarchy::Ordinary},         {"UserFeature", KVOMechFeatHierarchy::Transparent},
      {"HYXSplit", KVOMechFeatHierarchy::Transparent}, {"HYXTrim", KVOMechFeatHierarchy::Transparent},
      {"HYXSplitter", KVOMechFeatHierarchy::Ordinary}, {"UserPattern", KVOMechFeatHierarchy::Pattern}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOSpecFeature* father = b.Add(set, c.type, "Father");
    EXPECT_EQ(c.kind, KVOMechFeatHierarchy::GetFatherKind(Unk(father)));
    KVOSpecFeature* child = b.Add(father, "GSMPoint", "Child");
    // Only an ordinary father is shown as the parent. Under a transparent father or a pattern the
    // child moves up to the set, GS.1.
    EXPECT_EQ(c.kind == KVOMechFeatHierarchy::Ordinary ? "Father" : "GS.1", VisuParentOf(child));
  }
  EXPECT_EQ(KVOMechFeatHierarchy::Ordinary, KVOMechFeatHierarchy::GetFatherKind(nullptr));
}

TEST(KVOVisuHierarchy, AFeatureUnderNestedTransparentFathersIsShownWhereTheOutermostIs) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("GS.1", false);
  KVOSpecFeature* split = b.Add(b.Add(set, "UserFeature", "User.1"), "HYXSplit", "Split.1");
  // Point.1 lies in Split.1, which lies in User.1; both are transparent, so the walk passes two
  // levels and stops at GS.1.
  EXPECT_EQ("GS.1", VisuParentOf(b.Add(split, "GSMPoint", "Point.1")));
}

TEST(KVOVisuHierarchy, AFeatureInAnOrderedSetIsShownUnderTheOutermostShapeBody) {
  KVOPartBuilder b;
  KVOSpecFeature* outer = b.Set("OGS.1", true);
  KVOSpecFeature* inner = b.Set("OGS.2", true, outer);
  // Ordered sets are climbed to the outermost, from OGS.2 to OGS.1, while the plain set GS.3 stops
  // the walk although it lies inside OGS.2.
  EXPECT_EQ("OGS.1", VisuParentOf(b.Point(inner, "Point.1", 0, 0, 0)));
  EXPECT_EQ("GS.3", VisuParentOf(b.Point(b.Set("GS.3", false, inner), "Point.2", 0, 0, 0)));
}

TEST(KVOVisuHierarchy, AnOperatedBodyHasItsOperationAsFather) {
  KVOPartBuilder b;
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* body3 = b.Body("Body.3");
  EXPECT_EQ("Part", FatherOf(body2).substr(0, 4));
  // The boolean operation changes the father of Body.2 from the part to Add.1; Body.3, which no
  // operation uses, keeps the part.
  b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  EXPECT_EQ("Add.1", FatherOf(body2));
  EXPECT_EQ("Add.1", VisuParentOf(body2));
  EXPECT_EQ(AliasOf(Unk(b.Part())), FatherOf(body3));
}

TEST(KVOVisuHierarchy, ABodyListsWhatItsTransparentAndPatternChildrenHandUpAtTheEnd) {
  DeclareTypes();
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* user = b.Add(body, "UserFeature", "User.1");
  b.Add(user, "Pad", "Pad.InUser");
  KVOSpecFeature* pad = b.Pad(body, "Pad.2", nullptr);
  KVOSpecFeature* pattern = b.Add(body, "UserPattern", "Pattern.1");
  b.Sketch(pattern, "Sketch.InPattern");
  b.Add(pattern, "Pad", "Pad.InPattern");
  b.Add(pad, "Fillet", "Fillet.OnPad");
  // Direct children come first in their own order, then those handed up. User.1 gives its pad, but
  // Pattern.1 gives only its sketch: Pad.InPattern stays in the pattern's own list below.
  // Fillet.OnPad stays under Pad.2, an ordinary father.
  EXPECT_EQ((Names{"User.1", "Pad.2", "Pattern.1", "Pad.InUser", "Sketch.InPattern"}), ChildrenOf(body));
  EXPECT_EQ((Names{"Fillet.OnPad"}), ChildrenOf(pad));
  EXPECT_EQ((Names{"Sketch.InPattern", "Pad.InPattern"}), ChildrenOf(pattern));
}

TEST(KVOVisuHierarchy, AFeatureWithoutChildrenAnswersNoIterator) {
  KVOPartBuilder b;
  // Starts as a non-null dummy, never dereferenced, so that null afterwards proves the call wrote
  // the output even though it failed.
  KVOPrtSpecObjectIterator* children = reinterpret_cast<KVOPrtSpecObjectIterator*>(1);
  EXPECT_EQ(E_FAIL, HierarchyOf(b.Pad(b.MainBody(), "Pad.1", nullptr))->GetChildren(children));
  EXPECT_EQ(nullptr, children);
}

TEST(KVOVisuHierarchy, ThePartDoesNotShowItsMaterials) {
  KVOPartBuilder b;
  KVOSpecFeature* part = b.Part();
  std::vector<std::string> before = ChildrenOf(part);
  b.Add(part, "PositionedMaterial", "Material.1");
  b.Add(part, "PositionedMaterial", "Material.2");
  EXPECT_EQ(before, ChildrenOf(part));

  // Without its other children the part answers an empty iterator; without any, a failure.
  KVOPartBuilder alone;
  KVOSpecFeature* bare = alone.Part();
  // Loops over a copy, because removing components changes the children being walked.
  for (KVOSpecFeature* child : std::vector<KVOSpecFeature*>(bare->GetChildren()))
    ASSERT_EQ(S_OK, bare->RemoveComponent(child, 0));
  ChildrenOf(bare, E_FAIL);
  alone.Add(bare, "PositionedMaterial", "Material.1");
  EXPECT_EQ(Names{}, ChildrenOf(bare, S_OK));
}

TEST(KVOVisuHierarchy, AnOrderedSetListsTheVisualisationChildrenOfItsLinearBody) {
  KVOPartBuilder b;
  KVOSpecFeature* ogs = b.Set("OGS.1", true);
  // An ordered set without content succeeds with no names, while the empty plain set below fails.
  EXPECT_EQ(Names{}, ChildrenOf(ogs, S_OK));
  b.Point(ogs, "Point.1", 0, 0, 0);
  b.Point(b.Set("GS.2", false, ogs), "Point.2", 0, 0, 0);
  // The list is flat: GS.2 is followed by its own content, Point.2, at the same level.
  EXPECT_EQ((Names{"Point.1", "GS.2", "Point.2"}), ChildrenOf(ogs));
  KVOSpecFeature* gs = b.Set("GS.3", false);
  ChildrenOf(gs, E_FAIL);
  b.Point(gs, "Point.3", 0, 0, 0);
  EXPECT_EQ(Names{"Point.3"}, ChildrenOf(gs));
}
