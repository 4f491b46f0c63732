// The services facade on a small built part: routes to the part, bodies, fathers and parameters,
// and the editor's UI-active object, paths and selection sets.
#include <gtest/gtest.h>

#include <functional>

#include "KVOCSO.h"
#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIBasicTool.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIPathAccess.h"
#include "KVOIProduct.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
KVOISpecObject* Spec(KVOSpecFeature* f) {
  return f;
}
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Members are initialized in declaration order, each from those above it. A test that changes the
// part, its roots or its flags makes a fresh one, so cases do not affect each other.
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* part = b.Part();
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  Part() {
    // The tests compare and sort by alias, so the main body gets a known one here.
    body->SetAliasQuiet("PartBody");
    // The static calls of the services find the part, the active object and the selection set
    // through the current editor. The destructor clears it before the editor handle is released.
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  ~Part() { KVOFrmEditor::SetCurrentEditor(nullptr); }
  // The elements are given from the top down; the last one is the object that counts as UI-active.
  void SetUIActive(std::vector<KVOBaseUnknown*> elements) {
    KVOPathElement path;
    for (KVOBaseUnknown* e : elements) path.AddChildElement(e);
    editor->SetUIActiveObject(path);
  }
  // Keeps the order of the list, so a comparison with the result checks the sorting as well as the
  // content.
  std::vector<std::string> Aliases(const KVOListValKVOISpecObject_var& list) {
    std::vector<std::string> out;
    for (const KVOISpecObject_var& f : list) out.push_back(KVOSpecFeature::From(f)->GetAlias().str());
    return out;
  }
  // The status value 2 is what makes a set private to the services; the alias has no say in it.
  KVOSpecFeature* PrivateSet(const char* alias) {
    KVOSpecFeature* s = b.Set(alias, false);
    s->SetIntegerAttr("SetStatus", 2);
    return s;
  }
};

// Compares implementations because the services answer with handles on various interfaces. Null is
// the same as nothing, so a missing answer counts as a mismatch.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl(0) == b->GetImpl(0);
}

// The window manager is made on first use and kept for the process: make it before any test counts.
class MakeTheWindowManager : public ::testing::Environment {
 public:
  void SetUp() override {
    KVOIWoxWindowManager* manager = nullptr;
    // Gives back the reference this call received. The manager itself stays, so later calls find
    // an existing object.
    if (SUCCEEDED(KVOZukPrivateServicesAccess::GetWindowManager(manager))) manager->Release();
  }
};
// Registered while statics are initialized, before the tests run. The test framework takes
// ownership of the environment and deletes it.
const auto* const kWindowManager = ::testing::AddGlobalTestEnvironment(new MakeTheWindowManager);
}  // namespace

TEST(KVOZOLTServices, PartIsFoundThroughTheContainerOrTheDocumentsFirstRoot) {
  struct Case {
    const char* name;
    std::function<KVOBaseUnknown*(Part&)> wrapped;
    bool found;
  };
  // A feature in the BRep container does not lead to the part through its own container, so the
  // search has to go by the document's first root.
  auto outsideThePartContainer = [](Part& p) {
    return Unk(p.b.Document()->GetBRepContainerImpl()->CreateFeature("MechanicalElement", "Face.1"));
  };
  const Case cases[] = {
      {"feature of the part container", [](Part& p) { return Unk(p.pad); }, true},
      {"first root a part", outsideThePartContainer, true},
      {"first root a product",
       [&](Part& p) {
         KVOSpecContainer* c = p.b.Document()->GetSpecContainerImpl();
         KVOSpecFeature* product = c->CreateFeature("Product", "Product.1");
         product->SetFeatureAttr("ShapeRep", p.part);
         // The part is taken out and put back behind the product, which makes the product the
         // first root. Its ShapeRep attribute is the link from there to the part.
         c->RemoveRoot(p.part);
         c->AddRoot(product);
         c->AddRoot(p.part);
         return outsideThePartContainer(p);
       },
       true},
      {"first root a product showing nothing",
       [&](Part& p) {
         KVOSpecContainer* c = p.b.Document()->GetSpecContainerImpl();
         KVOSpecFeature* product = c->CreateFeature("Product", "Product.1");
         // This product has no ShapeRep and the part is no longer a root, so nothing leads to it
         // although it still exists in the container.
         c->RemoveRoot(p.part);
         c->AddRoot(product);
         return outsideThePartContainer(p);
       },
       false},
      {"no roots",
       [&](Part& p) {
         p.b.Document()->GetSpecContainerImpl()->RemoveRoot(p.part);
         return outsideThePartContainer(p);
       },
       false},
      {"no wrapped feature", [](Part&) { return static_cast<KVOBaseUnknown*>(nullptr); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since several of them rearrange the roots of the document.
    Part p;
    KVOZOLTServices services(c.wrapped(p));
    KVOIPrtPart_var part = services.Part();
    EXPECT_EQ(c.found, Same(part, Unk(p.part)));
    // Same is false both for a null answer and for a wrong object; this check makes sure that a
    // case expected to fail gives null.
    EXPECT_EQ(c.found, !!part);
    // The main tool is reached through the part, so it is found in exactly the cases where the
    // part is.
    EXPECT_EQ(c.found, Same(services.MainTool(), Unk(p.body)));
  }
}

TEST(KVOZOLTServices, AServicesObjectOnNothingAnswersNothing) {
  Part p;
  KVOListValKVOISpecObject_var tools;
  tools.Append(Spec(p.set));
  tools.Append(Spec(p.body));
  tools.Append(Spec(p.set));
  // Tried with null and with an editor, an object that exists but is no feature; both must behave
  // alike.
  for (KVOBaseUnknown* object :
       {static_cast<KVOBaseUnknown*>(nullptr), static_cast<KVOBaseUnknown*>(p.editor.get())}) {
    KVOZOLTServices services(object);
    EXPECT_EQ(nullptr, static_cast<KVOISpecObject*>(services));
    EXPECT_FALSE(services.Part() || services.CurrentFeature() || services.CurrentTool() ||
                 services.Container());
    EXPECT_FALSE(services.Father(IID_KVOBaseUnknown) || services.VisuFather(IID_KVOBaseUnknown));
    EXPECT_FALSE(services.ChildTowardsCurrentFeature());
    KVOListValKVOBaseUnknown_var parameters;
    EXPECT_EQ(E_FAIL, services.GetParameters(parameters, 1));
    EXPECT_EQ(E_FAIL, services.DisplayParameters(1, 1));
  }
  // A list is still freed of duplicates and sorted, but the answer is a failure.
  KVOZOLTServices none(nullptr);
  // The list holds the set, the body and the set again; two entries are left even though the call
  // fails, so a caller must not take a changed list for success.
  EXPECT_EQ(E_FAIL, none.ComputeAvailableTools(tools, 0));
  EXPECT_EQ((std::vector<std::string>{"Geometrical Set.1", "PartBody"}), p.Aliases(tools));
}

TEST(KVOZOLTServices, ComputeAvailableToolsFiltersReservedAndPrivateSetsAndSortsByAlias) {
  struct Case {
    int keep;
    std::vector<std::string> expected;
  };
  // With keep 0 the two sets the part refers to are dropped, with 1 they stay. Private sets are
  // dropped in both cases.
  const Case cases[] = {
      {0, {"Geometrical Set.1", "PartBody"}},
      {1, {"External References", "Geometrical Set.1", "PartBody", "Reserved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keep);
    Part p;
    KVOSpecFeature* external = p.b.Set("External References", false);
    KVOSpecFeature* reserved = p.b.Body("Reserved");
    // The attributes on the part are what reserve these two; their aliases are just labels for the
    // expected lists.
    p.part->SetFeatureAttr("ExternalReferences", external);
    p.part->SetFeatureAttr("SecondReservedBody", reserved);
    // Two private sets side by side: removing the first must not skip the second.
    KVOListValKVOISpecObject_var tools;
    // Seven entries, with the body in twice. Without the two private sets and the duplicate there
    // are four, which is the result for keep 1; keep 0 also removes the external and the reserved
    // one and leaves two.
    for (KVOSpecFeature* f :
         {p.PrivateSet("Private.1"), p.PrivateSet("Private.2"), external, p.set, p.body, reserved, p.body})
      tools.Append(Spec(f));
    KVOZOLTServices services(Unk(p.part));
    EXPECT_EQ(S_OK, services.ComputeAvailableTools(tools, c.keep));
    EXPECT_EQ(c.expected, p.Aliases(tools));
  }
  Part p;
  KVOListValKVOISpecObject_var empty;
  // An empty list is answered with a failure, even for a services object on a real part.
  EXPECT_EQ(E_FAIL, KVOZOLTServices(Unk(p.part)).ComputeAvailableTools(empty, 0));
}

TEST(KVOZOLTServices, ARootFunctionalSetSortsUnderItsFathersAlias) {
  Part p;
  KVOSpecFeature* functional = p.b.Add(p.part, "RootFunctionalSet", "Alpha");
  KVOSpecFeature* middle = p.b.Body("Mid");
  p.part->SetAliasQuiet("Part1");
  // The comparison takes pointers to list elements, as a sort callback does, so handles are needed
  // here; none stays null for the last check.
  KVOISpecObject_var a(Spec(functional)), m(Spec(middle)), none;
  EXPECT_EQ(1, KVOZOLTServices::CompareToolsByAlias(&a, &m));  // "Part1" after "Mid", not "Alpha"
  EXPECT_EQ(-1, KVOZOLTServices::CompareToolsByAlias(&m, &a));
  EXPECT_EQ(0, KVOZOLTServices::CompareToolsByAlias(&a, &a));
  // A null entry compares as equal instead of being dereferenced.
  EXPECT_EQ(0, KVOZOLTServices::CompareToolsByAlias(&a, &none));
}

TEST(KVOZOLTServices, VisiblePublicToolsOfTheEditedPartLeaveOutHiddenAndPrivateOnes) {
  Part p;
  KVOSpecFeature* hidden = p.b.Body("Body.2");
  // A show flag of 1 hides the body, so it must be missing from the result.
  hidden->SetShowFlag(1);
  p.b.Body("Another Body");
  p.PrivateSet("Private.1");
  // The tools are those of the part found through the UI-active object, so the part has to be made
  // active first.
  p.SetUIActive({Unk(p.part)});
  KVOListValKVOISpecObject_var tools;
  tools.Append(Spec(p.pad));  // emptied first
  EXPECT_EQ(S_OK, KVOZOLTServices::GetVisiblePublicTools(tools));
  EXPECT_EQ((std::vector<std::string>{"Another Body", "Geometrical Set.1", "PartBody"}), p.Aliases(tools));

  // Reports add up over the run; clearing them first makes the count of one below belong to this
  // call.
  KVOCheckReports().clear();
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(E_FAIL, KVOZOLTServices::GetVisiblePublicTools(tools));
  // The list is emptied even when the call fails, so no tools from the call before are left in it.
  EXPECT_EQ(0, tools.Size());
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_EQ("ExpressionCheck:pEditor", KVOCheckReports()[0].text);
  KVOCheckReports().clear();
}

TEST(KVOZOLTServices, TheComparisonWindowsObjectIsUIActiveBeforeTheEditors) {
  Part p;
  // The editor's active object is the body and the window added below shows the pad, so the two
  // sources can be told apart.
  p.SetUIActive({Unk(p.part), Unk(p.body)});
  EXPECT_TRUE(Same(KVOZOLTServices::UIActiveObject(), Unk(p.body)));
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOFrmLayout::SetCurrentLayout(layout.get());
  // The window gets two objects, the pad and the point; the first of them is the one answered as
  // active.
  layout->AddWindow(new KVOUdfComparisonWindow("Compare", p.editor.get(), Unk(p.pad), Unk(p.point)));
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  EXPECT_TRUE(Same(active, Unk(p.pad)));
  // The window keeps what it answered alive.
  EXPECT_STREQ("Pad", active->IsA());
  // Dropping the last handle on the layout takes its window with it, and the answer falls back to
  // the editor's object.
  layout = KVOClassHandle<KVOFrmLayout>();
  EXPECT_TRUE(Same(KVOZOLTServices::UIActiveObject(), Unk(p.body)));
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(nullptr, KVOZOLTServices::UIActiveObject());
}

TEST(KVOZOLTServices, FathersAndToolsComeFromTheWrappedFeature) {
  Part p;
  // Nested as part, set, inner set, so that there is a tool between the wrapped feature and the
  // part.
  KVOSpecFeature* inner = p.b.Set("Inner Set", false, p.set);
  // Father never answers the wrapped feature, even when it answers the interface itself.
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(inner)).Father(IID_KVOIBasicTool), Unk(p.set)));
  // Above this set is the part, which is not a tool, so there is nothing to answer.
  EXPECT_FALSE(KVOZOLTServices(Unk(p.set)).Father(IID_KVOIBasicTool));
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(p.point)).Father(IID_KVOIPrtPart), Unk(p.part)));
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(inner)).VisuFather(IID_KVOIPrtPart), Unk(p.part)));
  EXPECT_FALSE(KVOZOLTServices(Unk(p.part)).VisuFather(IID_KVOIPrtPart));

  // The current feature is in the set: the pad's tool is still its own body.
  p.b.SetCurrent(p.point);
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(p.pad)).CurrentTool(), Unk(p.body)));
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(p.pad)).CurrentFeature(), Unk(p.point)));
  // A body as current feature is the current tool whatever is wrapped.
  p.b.SetCurrent(p.set);
  EXPECT_TRUE(Same(KVOZOLTServices(Unk(p.pad)).CurrentTool(), Unk(p.set)));
}

TEST(KVOZOLTServices, ChildTowardsTheCurrentFeatureIsOnItsVisualisationChain) {
  Part p;
  p.b.SetCurrent(p.pad);
  KVOISpecObject_var child = KVOZOLTServices(Unk(p.part)).ChildTowardsCurrentFeature();
  ASSERT_TRUE(child);
  // A raw out parameter that receives a reference, which has to be released by hand below.
  KVOISpecObject* parent = nullptr;
  ASSERT_EQ(S_OK, KVOWoxVisuTree::GetVisuParent(child, parent, MfUnsetView, nullptr));
  // Checks the relation rather than a fixed feature: whatever is answered must have the part as
  // its direct visual parent.
  EXPECT_TRUE(Same(parent, Unk(p.part)));
  parent->Release();
  // The wrapped pad is itself the current feature, so there is no child on the way to it. The set
  // in the next check is not above the pad at all.
  EXPECT_FALSE(KVOZOLTServices(Unk(p.pad)).ChildTowardsCurrentFeature());
  EXPECT_FALSE(KVOZOLTServices(Unk(p.set)).ChildTowardsCurrentFeature());
}

TEST(KVOZOLTServices, MakePathElementDropsTheDocumentAndAppendsTheChild) {
  Part p;
  // The active path begins with the document, which must be missing from the paths made below.
  p.SetUIActive({p.b.Document()->GetImpl(0), Unk(p.part)});
  // Releases the path that MakePathElement hands over. The collected pointers are implementations
  // and serve for comparison, not for calls.
  auto elements = [](KVOPathElement* path) {
    std::vector<KVOBaseUnknown*> out;
    for (int i = 1; i <= path->GetSize(); ++i) out.push_back(path->GetElement(i)->GetImpl(0));
    path->Release();
    return out;
  };
  // Without a path of its own: the editor's path, then the child.
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{Unk(p.part), Unk(p.pad)}),
            elements(KVOZOLTServices(Unk(p.body)).MakePathElement(Unk(p.pad))));
  // With one: the editor's elements above the object's own path, then the child.
  KVOSpecFeature* top = p.b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Product.1");
  // The second product lies under the first, so it has a path of its own, top then product. The
  // result is the editor's part, those two and finally the point.
  KVOSpecFeature* product = p.b.Add(top, "Product", "Product.2");
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{Unk(p.part), Unk(top), Unk(product), Unk(p.point)}),
            elements(KVOZOLTServices(Unk(product)).MakePathElement(Unk(p.point))));

  KVOZOLTServices::PutIntoCSO(Unk(p.pad));
  ASSERT_EQ(1, p.editor->GetCSO()->GetSize());
  auto* put = dynamic_cast<KVOPathElement*>(p.editor->GetCSO()->GetElement(1));
  ASSERT_NE(nullptr, put);
  // The pad's own path goes below the editor's elements.
  EXPECT_EQ(Unk(p.pad), put->GetLeafElement()->GetImpl(0));
  KVOZOLTServices::EmptySO();
  EXPECT_EQ(0, p.editor->GetCSO()->GetSize());
  KVOFrmEditor::SetCurrentEditor(nullptr);
  // With no editor, no path of the body's own and no child there is nothing to build from, and the
  // answer is null rather than an empty path.
  EXPECT_EQ(nullptr, KVOZOLTServices(Unk(p.body)).MakePathElement(nullptr));
}

TEST(KVOZOLTServices, ParametersAreThoseWithAConstraintUnlessAllAreAsked) {
  Part p;
  KVOSpecFeature* constraint = p.b.Constraint(p.sketch, "Length.1", p.sketch);
  KVOSpecFeature* constrained = p.b.Parameter("Length", 10);
  KVOSpecFeature* free = p.b.Parameter("Free", 2);
  // The link to a constraint is all that separates the two parameters.
  constrained->SetFeatureAttr("Constraint", constraint);
  struct Case {
    unsigned char all;
    std::vector<KVOSpecFeature*> expected;
  };
  // A nonzero flag asks for both parameters, 0 for the constrained one. The lists are compared in
  // order, so the parameters must also come in the order they were made.
  for (const Case& c : {Case{1, {constrained, free}}, Case{0, {constrained}}}) {
    SCOPED_TRACE(int(c.all));
    KVOListValKVOBaseUnknown_var parameters;
    KVOZOLTServices services(Unk(p.part));
    EXPECT_EQ(S_OK, services.GetParameters(parameters, c.all));
    std::vector<KVOSpecFeature*> got;
    for (const KVOBaseUnknown_var& e : parameters) got.push_back(KVOSpecFeature::From(e));
    EXPECT_EQ(c.expected, got);
  }
  EXPECT_EQ(S_OK, KVOZOLTServices(Unk(p.part)).DisplayParameters(1, 0));
  // Starts at -1, so a GetDisplay that writes nothing would not pass for a shown or hidden
  // parameter.
  int shown = -1;
  KVOIDimDimensionStyle_var(Unk(constrained))->GetDisplay(shown);
  EXPECT_EQ(1, shown);
  KVOIDimDimensionStyle_var(Unk(free))->GetDisplay(shown);
  EXPECT_EQ(0, shown);
}

TEST(KVOZOLTServices, ShowStateIsReadWithoutTurningAFailureIntoVisible) {
  Part p;
  // The value 7 is neither of the two answers, so it shows whether the call wrote the flag.
  unsigned char flag = 7;
  EXPECT_EQ(S_OK, KVOZOLTServices::IsSpecObjectVisible(Unk(p.body), flag));
  EXPECT_EQ(1, flag);
  // The two flags run opposite ways: a show flag of 1 on the feature reads as visible 0.
  p.body->SetShowFlag(1);
  EXPECT_EQ(S_OK, KVOZOLTServices::IsSpecObjectVisible(Unk(p.body), flag));
  EXPECT_EQ(0, flag);
  flag = 7;
  EXPECT_EQ(E_FAIL, KVOZOLTServices::IsSpecObjectVisible(nullptr, flag));
  // The editor is a real object without a show state; like null it gives a failure, and the flag
  // keeps its 7.
  EXPECT_EQ(E_FAIL, KVOZOLTServices::IsSpecObjectVisible(p.editor.get(), flag));
  EXPECT_EQ(7, flag);
}

TEST(KVOZOLTServices, AFailedShowQueryLeavesTheFlagAlone) {
  // A feature that outlives its document answers the show interface but has no show state: the
  // answer is a failure, and a caller reading only the flag must not take it for "visible".
  KVOBaseUnknown_var orphan;
  {
    KVOPartBuilder b;
    // The handle keeps the body alive after the builder and its document are gone at the end of
    // this block.
    orphan = Unk(b.MainBody());
  }
  // Preset to 0, so that a failed query which still wrote "visible" would be seen.
  unsigned char flag = 0;
  EXPECT_EQ(E_FAIL, KVOZOLTServices::IsSpecObjectVisible(orphan.get(), flag));
  EXPECT_EQ(0, flag);
}

TEST(KVOZukPrivateServicesAccess, TheWindowManagerIsOneObjectWithAReferencePerCall) {
  KVOIWoxWindowManager *first = nullptr, *second = nullptr;
  ASSERT_EQ(S_OK, KVOZukPrivateServicesAccess::GetWindowManager(first));
  ASSERT_EQ(S_OK, KVOZukPrivateServicesAccess::GetWindowManager(second));
  EXPECT_EQ(first, second);
  // Taken while both references are held. Releasing one must lower the count by exactly one, which
  // shows that each call gave a reference of its own.
  ULONG held = first->GetRefCount();
  first->Release();
  EXPECT_EQ(held - 1, second->GetRefCount());
  second->Release();
}
