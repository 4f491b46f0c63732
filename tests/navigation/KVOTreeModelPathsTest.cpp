// Paths between the tree and the model: the element a command sent to a tree node acts on, and the
// tree nodes that stand for an object selected in the model.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOFeatureAccessImpl.h"
#include "KVOFrmEditor.h"
#include "KVOFrmObjectEditor.h"
#include "KVOIBuildPath.h"
#include "KVOINavigateObjectModify.h"
#include "KVOINavigateObjectToGraph.h"
#include "KVOIPathAccess.h"
#include "KVONavigController.h"
#include "KVONavigPathList.h"
#include "KVONavigationTestTree.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPoolPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOWoxExternalServices.h"
#include "KVOZukPartInfrastructurePreferencesCtrl.h"

namespace {
// Joins the path from root to leaf with slashes. A feature gives its alias and another element its
// class name, so a pad followed by a plain object reads "Pad.1/NavTestInner". Elements are
// numbered from 1. A null path gives "(none)", while a path with no elements gives an empty
// string, so the two can be told apart in a failure.
std::string Names(const KVOPathElement* path) {
  std::string names;
  for (int i = 1; path && i <= path->GetSize(); ++i) {
    KVOBaseUnknown* e = path->GetElement(i);
    KVOSpecFeature* f = KVOSpecFeature::From(e);
    names += (i > 1 ? "/" : "") + (f ? f->GetAlias().str() : std::string(e->GetImpl()->IsA()));
  }
  return path ? names : "(none)";
}

// The objects are appended in the order given, so callers list them from the root down to the
// leaf. The handle returned owns the new path.
KVOClassHandle<KVOPathElement> PathOf(std::initializer_list<KVOBaseUnknown*> objects) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  for (KVOBaseUnknown* o : objects) path->AddChildElement(o);
  return path;
}

// The command's path for the object, with that path pooled; "(none)" when it gives none.
std::string Decoded(KVOBaseUnknown* object, KVOPathElement* pooled, unsigned char& flag) {
  // The pool is static and shared by the whole process. It is filled just before the command is
  // decoded and emptied straight after, so no pooled path leaks into the next case.
  KVOPoolPathElement::SetPathElement(pooled);
  KVOINavigateObjectModify_var modify(object);
  KVOClassHandle<KVOPathElement> path;
  // Starts at 0 so that the 1 the tests expect can come only from DecodeSentCommand. An object
  // without the modify interface leaves it at 0 and gives "(none)".
  flag = 0;
  // Attach takes over the reference the call returns, so the handle releases the path once its
  // names are read.
  if (modify) path.Attach(modify->DecodeSentCommand(flag));
  KVOPoolPathElement::SetPathElement(nullptr);
  return Names(path.get());
}
}  // namespace

// As the table has it, a feature in the pooled path stops the decoding. Otherwise the path built
// in context is used when the part is UI-active and either the decode-context flag or the
// preference is on. In the remaining cases the pad's own path from the part is used.
TEST(KVOTreeModelPaths, ACommandSentToAFeatureActsOnItsOwnPathUnlessTheContextRuleHolds) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmObjectEditor(static_cast<KVOIProviders*>(b.Document())));
  KVOClassHandle<KVOObject> above(new KVOObject("NavTestAbove"));
  KVOClassHandle<KVOPathElement> inContext = PathOf({static_cast<KVOObject*>(above.get()), U(b.Part())});
  KVOPathElement* built = nullptr;
  // Builds the expected answer for the context cases from the same UI-active path the editor is
  // given later, rather than spelling it out by hand.
  ASSERT_EQ(S_OK, KVOIBuildPath_var(U(pad))->ExtractPathElement(inContext.get(), &built));
  KVOClassHandle<KVOPathElement> expected;
  expected.Attach(built);
  const std::string builtNames = Names(expected.get());
  // Were the built path the same as the pad's own path, the cases below could not tell which of
  // the two had been chosen.
  ASSERT_NE("Part1/PartBody/Pad.1", builtNames);
  auto* preferences = KVOZukPartInfrastructurePreferencesCtrl::Instance();
  struct Case {
    const char* name;
    // The preference and the decode-context flag are separate columns because either of them alone
    // is enough to make the context path apply.
    bool featureInPool, editor, partUIActive, decodeContext, preference;
    std::string path;
  };
  const Case cases[] = {
      {"the pooled path holds a feature", true, true, true, true, false, "(none)"},
      {"no editor", false, false, false, true, false, "Part1/PartBody/Pad.1"},
      {"the rule does not hold, the part UI-active", false, true, true, false, false, "Part1/PartBody/Pad.1"},
      {"the decode-context flag", false, true, true, true, false, builtNames},
      {"a preference", false, true, true, false, true, builtNames},
      {"the rule holds, the part not UI-active", false, true, false, true, false, "Part1/PartBody/Pad.1"},
  };
  // Two pooled paths: this one holds the part and its body, both features, and the next holds only
  // a plain object. The pool is thus never empty here, and what differs is whether a feature is
  // found in it.
  KVOClassHandle<KVOPathElement> featurePool = PathOf({U(b.Part()), U(b.MainBody())});
  KVOClassHandle<KVOPathElement> plainPool = PathOf({static_cast<KVOObject*>(above.get())});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOFrmEditor::SetCurrentEditor(c.editor ? editor.get() : nullptr);
    // The UI-active path is assigned through the reference the editor returns. An empty path
    // stands for a part that is not UI-active. The assignment is made even when the editor is not
    // the current one, which does no harm to the case without an editor.
    editor->GetUIActiveObject() = c.partUIActive ? *inContext.get() : KVOPathElement();
    // This mode and the preference after it outlive a single pass, so both are written for each
    // case, on or off, and nothing carries over from the case before.
    KVOWoxExternalServices::SetDecodeContextMode(c.decodeContext ? 1 : 0);
    preferences->SetKeepLinkWithSelection(c.preference ? 1 : 0);
    unsigned char flag = 0;
    EXPECT_EQ(c.path, Decoded(U(pad), c.featureInPool ? featurePool.get() : plainPool.get(), flag));
    // The flag is raised in each case, including the one that gives no path, so it cannot be read
    // as a sign that a path was found.
    EXPECT_EQ(1, flag);
  }
  // The current editor, the decode mode and the preference are shared with the other tests of the
  // process, so they are put back once the cases are done.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  KVOWoxExternalServices::SetDecodeContextMode(0);
  preferences->SetKeepLinkWithSelection(0);
}

// The path of a feature access is its parent's path with the access added as the leaf. When the
// parent has no path there is nothing to extend, and the command gives none.
TEST(KVOTreeModelPaths, ACommandSentToAFeatureAccessActsOnItsOwnPath) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOClassHandle<KVOObject> loose(new KVOObject("NavTestLoose"));
  struct Case {
    const char* name;
    KVOBaseUnknown* parent;
    const char* path;
  };
  const Case cases[] = {{"under a feature", U(pad), "Part1/PartBody/Pad.1/KVOFeatureAccessImpl"},
                        {"under an object without a path", static_cast<KVOObject*>(loose.get()), "(none)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases wrap the same pad and change only the parent. The second answer, "(none)",
    // therefore shows that the path follows the parent and not the wrapped feature.
    KVOClassHandle<KVOFeatureAccessImpl> access(new KVOFeatureAccessImpl(U(pad), nullptr, c.parent));
    unsigned char flag = 0;
    EXPECT_EQ(c.path, Decoded(static_cast<KVOObject*>(access.get()), nullptr, flag));
    EXPECT_EQ(1, flag);
  }
}

namespace {
// A part whose set holds two points and a hybrid point, shown by a product whose public containers
// publish what each case says.
struct Published {
  // Takes one inner list for each public container, holding pairs of a publication's alias and an
  // index into objects. For example {{}, {{"Pub.1", 1}}} makes an empty C1 and a C2 whose Pub.1
  // publishes Point.1.
  explicit Published(const std::vector<std::vector<std::pair<const char*, int>>>& containers) {
    KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
    set = b.Set("Points", false);
    // Slot 0 is kept null so that the numbers in the case tables, which start at 1, index the list
    // directly.
    objects = {nullptr, b.Point(set, "Point.1", 0, 0, 0), b.Point(set, "Point.2", 1, 0, 0),
               b.Add(set, "HYXPoint", "Hybrid.1")};
    product = c->CreateFeature("Product", "Product1");
    c->AddRoot(product);
    // This attribute ties the part to the product. The part is not added as a child, so the
    // product's children are its public containers, in the order they were made.
    product->SetFeatureAttr("ShapeRep", b.Part());
    int n = 0;
    for (const auto& publications : containers) {
      KVOSpecFeature* container = c->CreateFeature("PrdPublicContainer", ("C" + std::to_string(++n)).c_str());
      product->AddChild(container, 0);
      for (const auto& [alias, object] : publications) {
        KVOSpecFeature* publication = c->CreateFeature("PrdPublication", alias);
        container->AddChild(publication, 0);
        // Index 0 would leave a publication that points at nothing, since its slot in the list is
        // null.
        if (objects[object]) publication->SetFeatureAttr("Published", objects[object]);
      }
    }
  }
  KVOPartBuilder b;
  KVOSpecFeature *set = nullptr, *product = nullptr;
  std::vector<KVOSpecFeature*> objects;
};

// The order of the list is kept, because the tests compare the order in which paths were found as
// well as the paths themselves. Path lists count from 1.
std::vector<std::string> NamesOf(const KVONavigPathList& paths) {
  std::vector<std::string> names;
  for (int i = 1; i <= paths.Size(); ++i) names.push_back(Names(paths.Get(i)));
  return names;
}
}  // namespace

// The selected path comes first in the result, followed by the publications of the object in the
// order their container lists them. Pub.1 and Pub.3 both publish Point.1 in the second case, so
// three paths are expected and Pub.2 is passed over.
TEST(KVOTreeModelPaths, ASelectedObjectIsFoundAtItsOwnNodeThenAtItsPublicationNodes) {
  KVOClassHandle<KVOObject> inner(new KVOObject("NavTestInner"));
  const std::string point = "Product1/Part1/Points/Point.1";
  struct Case {
    const char* name;
    std::vector<std::vector<std::pair<const char*, int>>> containers;
    int object;      // 1 and 2 the points, 3 the hybrid point
    bool innerLeaf;  // the path ends at an element inside the object
    bool throughPublication;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"a published point", {{{"Pub.1", 1}}}, 1, false, false, {point, "Product1/C1/Pub.1"}},
      {"a point published twice",
       {{{"Pub.1", 1}, {"Pub.2", 2}, {"Pub.3", 1}}},
       1,
       false,
       false,
       {point, "Product1/C1/Pub.1", "Product1/C1/Pub.3"}},
      {"an element inside a hybrid point: the point's publication",
       {{{"Pub.1", 1}, {"Pub.2", 3}}},
       3,
       true,
       false,
       {"Product1/Part1/Points/Hybrid.1/NavTestInner", "Product1/C1/Pub.2"}},
      {"the last public container", {{}, {{"Pub.1", 1}}}, 1, false, false, {point, "Product1/C2/Pub.1"}},
      {"publications the last container does not count all",
       {{{"Pub.1", 2}}, {{"Pub.2", 1}}},
       1,
       false,
       false,
       {point}},
      {"nothing published for it", {{{"Pub.1", 2}}}, 1, false, false, {point}},
      {"a publication on the path",
       {{{"Pub.1", 1}, {"Pub.2", 1}}},
       1,
       false,
       true,
       {"Product1/C1/Pub.2/Point.1", "Product1/C1/Pub.2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Published p(c.containers);
    KVOSpecFeature* object = p.objects[c.object];
    KVOClassHandle<KVOPathElement> path;
    if (c.throughPublication) {
      // The last child of the product is its last container, and the last child of that is the
      // last publication. With Pub.1 and Pub.2 both publishing the point, the path runs through
      // Pub.2, and the expected result holds that publication's node but not Pub.1's.
      KVOSpecFeature* publications = p.product->GetChildren().back();
      path = PathOf({U(p.product), U(publications), U(publications->GetChildren().back()), U(object)});
    } else {
      path = PathOf({U(p.product), U(p.b.Part()), U(p.set), U(object)});
    }
    // The plain object becomes the leaf, while the interface queried below is still that of the
    // hybrid point. The publication has to be found for the point although the path ends deeper.
    if (c.innerLeaf) path->AddChildElement(static_cast<KVOObject*>(inner.get()));
    KVONavigController tree(U(p.b.Part()));
    KVOINavigateObjectToGraph_var graph(U(object));
    ASSERT_TRUE(!!graph);
    KVONavigPathList result;
    EXPECT_EQ(S_OK, graph->ListPathsInGraph(&tree, path.get(), result));
    EXPECT_EQ(c.paths, NamesOf(result));
  }
}

// With the public container itself added as a root, the publication's path starts at "C1" instead
// of going through the product, and the object's own path starts at the part.
TEST(KVOTreeModelPaths, InATreeOfTwoRootsThePublicationsHangUnderTheSecond) {
  Published p({{{"Pub.1", 1}}});
  KVONavigController tree(U(p.b.Part()));
  KVOSpecFeature* publications = p.product->GetChildren().back();
  ASSERT_EQ(S_OK, tree.AddRoot(U(publications)));
  KVOClassHandle<KVOPathElement> path = PathOf({U(p.b.Part()), U(p.set), U(p.objects[1])});
  KVONavigPathList result;
  EXPECT_EQ(S_OK,
            KVOINavigateObjectToGraph_var(U(p.objects[1]))->ListPathsInGraph(&tree, path.get(), result));
  EXPECT_EQ((std::vector<std::string>{"Part1/Points/Point.1", "C1/Pub.1"}), NamesOf(result));
  // A null tree is refused before the list is touched: it still holds the two paths of the
  // previous call.
  EXPECT_EQ(E_INVALIDARG,
            KVOINavigateObjectToGraph_var(U(p.objects[1]))->ListPathsInGraph(nullptr, path.get(), result));
  EXPECT_EQ(2, result.Size());
}

// The product's publications decide this, not whether the object itself is among them: the failing
// case publishes Point.2 while the path leads to Point.1. The interactive context of 3 lets the
// call succeed even though the product publishes.
TEST(KVOTreeModelPaths, OnePathInTheTreeIsACopyWhenNoPublicationCanStandForTheObject) {
  struct Case {
    const char* name;
    bool publishes, withPart;
    int context;
    HRESULT result;
  };
  const Case cases[] = {
      {"a path that decodes no B-Rep", true, true, 3, S_OK},
      {"a part whose product publishes nothing", false, true, 0, S_OK},
      {"a part whose product publishes", true, true, 0, E_FAIL},
      {"no part on the path", false, false, 0, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second form makes one public container with no publication in it, so the container
    // exists and only its content is missing.
    Published p(c.publishes ? std::vector<std::vector<std::pair<const char*, int>>>{{{"Pub.1", 2}}}
                            : std::vector<std::vector<std::pair<const char*, int>>>{{}});
    KVOClassHandle<KVOPathElement> path =
        c.withPart ? PathOf({U(p.b.Part()), U(p.set), U(p.objects[1])}) : PathOf({U(p.set), U(p.objects[1])});
    path->SetInteractiveContext(c.context);
    // Starts as null so that a failed call can be checked for leaving it so. On success the handle
    // below takes over the reference to the path handed out.
    KVOPathElement* out = nullptr;
    EXPECT_EQ(c.result,
              KVOINavigateObjectToGraph_var(U(p.objects[1]))->GetPathInGraph(nullptr, path.get(), out));
    KVOClassHandle<KVOPathElement> copy;
    copy.Attach(out);
    ASSERT_EQ(c.result == S_OK, copy.get() != nullptr);
    if (copy) {
      EXPECT_NE(path.get(), copy.get());
      EXPECT_EQ(Names(path.get()), Names(copy.get()));
      // The copy must be ready to be walked upwards: the first call for a father element gives the
      // leaf, here Point.1, and not the root.
      EXPECT_EQ(U(p.objects[1]), copy->NextFatherElement()) << "at its leaf";
    }
  }
}

namespace {
// A part whose body holds two pads, shown by a product that publishes, in one public container, what
// each case says: 1 and 2 the pads, 3 the body, 4 a pad that is gone.
struct PublishedSolids {
  // Each number in the list makes one publication, named by its position and not by what it
  // publishes. From {2, 1, 2} come Pub.1 and Pub.3 for the second pad and Pub.2 for the first.
  explicit PublishedSolids(const std::vector<int>& publishedObjects) {
    KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
    KVOSpecFeature* body = b.MainBody();
    // The elements of a braced list are evaluated from left to right, so the pads are created in
    // the order 1, 2, 3 although the body sits between them in the list.
    objects = {nullptr, b.Pad(body, "Pad.1", b.Sketch(body, "Sketch.1")),
               b.Pad(body, "Pad.2", b.Sketch(body, "Sketch.2")), body,
               b.Pad(body, "Pad.3", b.Sketch(body, "Sketch.3"))};
    // The update comes before any face is asked for, because FaceOf reads the faces from the
    // results of the pads.
    b.Part()->Update();
    product = c->CreateFeature("Product", "Product1");
    c->AddRoot(product);
    product->SetFeatureAttr("ShapeRep", b.Part());
    KVOSpecFeature* container = c->CreateFeature("PrdPublicContainer", "C1");
    product->AddChild(container, 0);
    int n = 0;
    for (int object : publishedObjects) {
      KVOSpecFeature* publication =
          c->CreateFeature("PrdPublication", ("Pub." + std::to_string(++n)).c_str());
      container->AddChild(publication, 0);
      publication->SetFeatureAttr("Published", objects[object]);
    }
  }
  // A face the pad made, as its own result shows it.
  KVOIBRepAccess_var FaceOf(int object) const {
    KVOSpecFeature* pad = objects[object];
    // The face is named by the number of the feature that made it: for a pad whose id is 12 the
    // text is "Face:(F12;1)".
    return KVOBRepAccessOf(pad, ("Face:(F" + std::to_string(pad->GetId()) + ";1)").c_str(), 2);
  }
  KVOPartBuilder b;
  KVOSpecFeature* product = nullptr;
  std::vector<KVOSpecFeature*> objects;
};
}  // namespace

// A selected B-Rep element is found under the publication of the feature that owns it, else under that
// of the owner's solid root: an exact owner wins over the root wherever it is listed, a later exact owner
// over an earlier one, and the first root over later ones.
TEST(KVOTreeModelPaths, ASelectedFaceIsFoundUnderThePublicationOfItsOwnerBeforeThatOfItsSolidRoot) {
  struct Case {
    const char* name;
    std::vector<int> published;
    int faceOf;               // the pad whose face is selected
    const char* publication;  // the publication node also found, or null
  };
  // The number of the expected publication is a position in the published list. In {1, 3} the body
  // is second, so a face of pad 2, which is not published itself, is found under Pub.2. In {3, 2}
  // the second entry is the pad itself and wins over the body listed before it.
  const Case cases[] = {
      {"its owner published once", {1, 2}, 2, "Pub.2"},
      {"its owner published twice: the later", {2, 1, 2}, 2, "Pub.3"},
      {"its solid root, then its owner", {3, 2}, 2, "Pub.2"},
      {"its owner, then its solid root", {2, 3}, 2, "Pub.1"},
      {"its solid root alone", {1, 3}, 2, "Pub.2"},
      {"its solid root twice: the first", {3, 1, 3}, 2, "Pub.1"},
      {"neither its owner nor its root", {1}, 2, nullptr},
      {"the owner is gone: nothing to search by", {3, 1}, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PublishedSolids p(c.published);
    KVOSpecFeature* owner = p.objects[c.faceOf];
    // The face is taken while its pad is still in the model. The last case removes the pad further
    // down, after the path has been put together.
    KVOIBRepAccess_var face = p.FaceOf(c.faceOf);
    ASSERT_TRUE(!!face);
    // The path keeps the owner alive; the model lets it go.
    KVOClassHandle<KVOPathElement> path = PathOf({U(p.product), U(p.b.Part()), U(p.b.MainBody()), U(owner)});
    path->AddChildElement(face.get());
    // Only the third pad is ever removed. Its body is published as Pub.1 in that case, yet no
    // publication is expected, so the solid root is not used as a way out when the owner is gone.
    if (c.faceOf == 4) owner->remove(0);
    KVONavigController tree(U(p.b.Part()));
    KVONavigPathList result;
    EXPECT_EQ(S_OK, KVOINavigateObjectToGraph_var(U(owner))->ListPathsInGraph(&tree, path.get(), result));
    // The selected path itself is expected first in each case, and the publication, when there is
    // one, second. Comparing whole lists also catches a publication that is found but not wanted.
    std::vector<std::string> expected{Names(path.get())};
    if (c.publication) expected.push_back(std::string("Product1/C1/") + c.publication);
    EXPECT_EQ(expected, NamesOf(result));
  }
}
