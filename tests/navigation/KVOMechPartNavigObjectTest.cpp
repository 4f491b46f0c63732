// The part's children in the tree: their order and labels on a small part, after each display setting,
// for two planes, a hidden body, refused rights, no setting controller and hidden parameters; the same
// groups at every call, features deleted between two calls, and a navigation whose groups are gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KVOCallOnExit.h"
#include "KVOICkeParm.h"
#include "KVOIDocumentExternalViews.h"
#include "KVOIObjectRightsRuntime.h"
#include "KVOInstantiateComponent.h"
#include "KVOMechPartNavigObject.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

using Labels = std::vector<std::string>;

namespace {
// The row without a setting controller turns all of these on first, so a value that was still read
// would show up as an extra node in its list.
const char* const kTreeSettings[] = {"ConstraintsNodeInTree", "ParametersNodeInTree", "RelationsNodeInTree",
                                     "ExternalReferencesNodeInTree"};

// Registered as the creator of the setting controller's class, this makes the navigation find no
// controller. The same pointer has to be given to unregister it.
KVOBaseUnknown* MakesNothing() {
  return nullptr;
}

// A failed ASSERT leaves this function but not the calling test, which records the failure and
// goes on with the setting unchanged.
void Turn(const char* setting, bool on) {
  ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(setting, on ? 1 : 0, false));
}

// 3 reference planes, the main body and the two reserved sets, an axis system, a point and a constraint
// in the part, two loose parameters, two parameter sets ("ExternalParameterSet" second), two relation sets
// and the external-views node, which a provider of the test's own adds.
struct SmallPart {
  // The order of creation matters to the expected lists. "ExternalParameterSet" is added after
  // "Parameters.1" so that seeing it first proves a reordering, and "Relations.2" exists to be
  // left out.
  SmallPart() {
    b.ReferencePlanes();
    b.Add(b.Part(), "AxisSystem", "Axis System.1");
    point = b.Point(b.Part(), "Point.1", 0, 0, 0);
    b.Constraint(b.Part(), "Offset.1", point);
    length = b.Parameter("Length1", 20.0);
    angle = b.Parameter("Angle1", 45.0, "AngleParameter");
    b.Add(b.Part(), "ParameterSet", "Parameters.1");
    b.Add(b.Part(), "ParameterSet", "ExternalParameterSet");
    b.Add(b.Part(), "RelationSet", "Relations.1");
    b.Add(b.Part(), "RelationSet", "Relations.2");
    KVOIDocumentExternalViews_var views(U(b.ExternalViews({"View.1"})));
    KVOBaseUnknown* node = nullptr;
    views->GetNodeObject(&node);
    // The provider stores the bare pointer and takes no reference, so once the test's own is
    // released below, the node has to be kept alive elsewhere for as long as the tree is read.
    provider = KVOClassHandle<KVONavigationTestProvider>(new KVONavigationTestProvider({node}));
    node->Release();
    b.Document()->AddProvider(IID_KVOINavigateProvider, provider.get());
  }
  // The settings belong to one shared controller, not to the part. Without this reset a setting
  // turned on by one row would still be on in the next.
  ~SmallPart() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
  // Looks at the direct children of the part and gives the first with that alias, or null.
  KVOSpecFeature* Find(const char* alias) const {
    for (KVOSpecFeature* f : b.Part()->GetChildren())
      if (f->GetAlias().str() == alias) return f;
    return nullptr;
  }
  // The alias must be present, since the result of Find is used unchecked.
  void Remove(const char* alias) { Find(alias)->remove(0); }
  Labels Children() { return KVONavigationTestChildren(U(b.Part())); }

  KVOPartBuilder b;
  KVOSpecFeature *point = nullptr, *length = nullptr, *angle = nullptr;
  KVOClassHandle<KVONavigationTestProvider> provider;
};

// Joins the blocks in the order given, so an expected list reads from top to bottom like the tree.
Labels Join(std::initializer_list<Labels> parts) {
  Labels all;
  for (const Labels& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// With every setting off these four blocks make 3 + 2 + 2 + 1 = 8 entries. "Axis Systems" is then
// the 4th and "Reference Elements" the 5th, the positions used by the later tests. Constraints,
// parameters and relations go between kGroups and kTools, while "External References" splits
// kTools.
const Labels kPlanes = {"xy plane", "yz plane", "zx plane"};
const Labels kGroups = {"Axis Systems", "Reference Elements"};
const Labels kTools = {"PartBody", "Construction"};
const Labels kProvided = {"External Views"};
}  // namespace

TEST(KVOMechPartNavigObject, TheChildrenFollowTheirFixedOrderAndTheDisplaySettings) {
  struct Case {
    const char* name;
    std::vector<const char*> on;
    Labels children;
  };
  // "Length1" and "Angle1" are in no row: where the part has parameter sets, the sets stand in the
  // place of a "Parameters" group. "Point.1" is missing too, because it is listed under "Reference
  // Elements".
  const Case cases[] = {
      {"every setting off", {}, Join({kPlanes, kGroups, kTools, kProvided})},
      {"constraints",
       {"ConstraintsNodeInTree"},
       Join({kPlanes, kGroups, {"Constraints"}, kTools, kProvided})},
      {"parameters: the sets, the external one first, and no loose group",
       {"ParametersNodeInTree"},
       Join({kPlanes, kGroups, {"ExternalParameterSet", "Parameters.1"}, kTools, kProvided})},
      {"relations: the first set alone",
       {"RelationsNodeInTree"},
       Join({kPlanes, kGroups, {"Relations.1"}, kTools, kProvided})},
      {"external references",
       {"ExternalReferencesNodeInTree"},
       Join({kPlanes, kGroups, {"PartBody", "External References", "Construction"}, kProvided})},
      {"every setting on",
       {"ConstraintsNodeInTree", "ParametersNodeInTree", "RelationsNodeInTree",
        "ExternalReferencesNodeInTree"},
       Join({kPlanes,
             kGroups,
             {"Constraints", "ExternalParameterSet", "Parameters.1", "Relations.1"},
             {"PartBody", "External References", "Construction"},
             kProvided})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new part for each row; its destructor puts the settings back, so the next row starts with
    // all of them off.
    SmallPart p;
    for (const char* setting : c.on) Turn(setting, true);
    EXPECT_EQ(c.children, p.Children());
  }
}

TEST(KVOMechPartNavigObject, TheRowsOfTheSmallPartThatTheModelOrTheSessionChange) {
  struct Case {
    const char* name;
    std::function<void(SmallPart&)> change;
    Labels children;
  };
  // The groups are tied to the last of the first three planes, not to a fixed index. When "zx
  // plane" moves to position 7, "PartBody" and "Construction" come before it and the groups still
  // follow it directly. With two planes left they follow "yz plane". A fourth plane doesn't move
  // them and adds no entry at this level.
  const Case cases[] = {
      {"two planes: the groups after the second", [](SmallPart& p) { p.Remove("zx plane"); },
       Join({{"xy plane", "yz plane"}, kGroups, kTools, kProvided})},
      {"a child before the third plane stays ahead of the groups",
       [](SmallPart& p) { p.b.Part()->SetPosition(static_cast<KVOISpecObject*>(p.Find("zx plane")), 7); },
       Join({{"xy plane", "yz plane", "PartBody", "Construction", "zx plane"}, kGroups, kProvided})},
      {"a fourth plane is a reference element", [](SmallPart& p) { p.b.Plane(p.b.Part(), "Plane.4", 5.0); },
       Join({kPlanes, kGroups, kTools, kProvided})},
      {"a hidden body", [](SmallPart& p) { p.b.Body("Body.2")->SetIntegerAttr("VisuOnOff", 0); },
       Join({kPlanes, kGroups, kTools, kProvided})},
      {"a shown body", [](SmallPart& p) { p.b.Body("Body.2"); },
       Join({kPlanes, kGroups, kTools, {"Body.2"}, kProvided})},
      {"rights refused: the external-views node alone",
       [](SmallPart& p) {
         // This setting would otherwise add the two parameter sets, so their absence shows that
         // refused rights outweigh the display settings. What the provider gives is still listed.
         Turn("ParametersNodeInTree", true);
         KVOIObjectRightsRuntime_var(static_cast<KVOBaseUnknown*>(p.b.Document()))->SetRestricted(1);
       },
       kProvided},
      {"no setting controller: every setting off",
       [](SmallPart&) {
         // The settings are written before the creator is replaced, because Turn itself needs a
         // working controller.
         for (const char* setting : kTreeSettings) Turn(setting, true);
         KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &MakesNothing);
       },
       Join({kPlanes, kGroups, kTools, kProvided})},
      {"what the tree hides and the internal types",
       [](SmallPart& p) {
         // Of the three sets one is listed: "Set.1" is hidden by its property and "Set.2" is to be
         // shown under a tool, while "Set.3" names the part.
         p.b.Set("Set.1", false)->SetProperty("TreeHidden");
         p.b.Set("Set.2", false)->SetStringAttr("ShownUnder", "MechanicalTool");
         p.b.Set("Set.3", false)->SetStringAttr("ShownUnder", "MechanicalPart");
         // Each feature has its type as alias, so one that got through would appear in the list
         // under that name.
         for (const char* type : {"Bloc", "PartProperties", "PositionedMaterial", "UserFeature"})
           p.b.Add(p.b.Part(), type, type);
       },
       Join({kPlanes, kGroups, kTools, {"Set.3"}, kProvided})},
      {"reaction sets after the other children",
       [](SmallPart& p) {
         // The reaction set is created before "Set.1" but expected after it, so the order can't
         // come from creation alone.
         p.b.Add(p.b.Part(), "KVORXNSet", "Reactions.1");
         p.b.Set("Set.1", false);
       },
       Join({kPlanes, kGroups, kTools, {"Set.1", "Reactions.1"}, kProvided})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallPart p;
    c.change(p);
    // Declared after p and so destroyed before it: the creator is gone again by the time the
    // destructor of p asks for the controller to reset the settings. It also runs for the rows
    // that registered nothing.
    KVOCallOnExit controller(
        [] { KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &MakesNothing); });
    EXPECT_EQ(c.children, p.Children());
  }
}

// With no external views there is no provider either. The expected value is an empty list, which
// differs from a null one: the helper would report that as "(none)".
TEST(KVOMechPartNavigObject, ADocumentThatRefusesAccessWithoutExternalViewsShowsNothing) {
  KVOPartBuilder b;
  KVOIObjectRightsRuntime_var(static_cast<KVOBaseUnknown*>(b.Document()))->SetRestricted(1);
  EXPECT_EQ(Labels{}, KVONavigationTestChildren(U(b.Part())));
}

// This part has no parameter set, so its loose parameters are gathered under one "Parameters"
// group. Hiding them empties the group but doesn't remove it.
TEST(KVOMechPartNavigObject, HiddenParametersLeaveTheParametersGroupWhichStaysShown) {
  struct Case {
    const char* name;
    std::vector<const char*> hidden;
    Labels inGroup;
  };
  const Case cases[] = {
      {"none hidden", {}, {"Length1", "Angle1"}},
      {"one hidden", {"Length1"}, {"Angle1"}},
      {"all hidden: an empty group", {"Length1", "Angle1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    KVOSpecFeature* length = b.Parameter("Length1", 20.0);
    KVOSpecFeature* angle = b.Parameter("Angle1", 45.0, "AngleParameter");
    for (const char* alias : c.hidden)
      KVOICkeParm_var(U(std::string(alias) == "Length1" ? length : angle))->SetHidden(KVOCke::True);
    Turn("ParametersNodeInTree", true);
    KVOINavigateObject_var part(U(b.Part()));
    // The list belongs to the caller, hence the unique_ptr. Its indices start at 1, and as this
    // part has no planes, axis systems or points, the group is entry 1.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(part->GetChildren());
    EXPECT_EQ((Labels{"Parameters", "PartBody", "Construction"}), KVONavigationTestLabels(children.get()));
    EXPECT_EQ(c.inGroup, KVONavigationTestChildren((*children)[1].get()));
    // No SmallPart does the reset here, so each pass has to do it.
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
  }
}

TEST(KVOMechPartNavigObject, EveryCallGivesTheSameGroupsRefilled) {
  SmallPart p;
  KVOINavigateObject_var part(U(p.b.Part()));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> first(part->GetChildren());
  // Bare pointers are enough because the first list stays alive and holds the groups. An equal
  // address in the second list therefore means the same object, not a new one at a reused address.
  KVOBaseUnknown* axisSystems = (*first)[4].get();
  KVOBaseUnknown* referenceElements = (*first)[5].get();
  EXPECT_EQ(Labels{"Point.1"}, KVONavigationTestChildren(referenceElements));
  p.b.Point(p.b.Part(), "Point.2", 1, 0, 0);
  // The part is asked again before the group is read, and the group taken from the first list then
  // shows "Point.2" as well.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> second(part->GetChildren());
  EXPECT_EQ(axisSystems, (*second)[4].get());
  EXPECT_EQ(referenceElements, (*second)[5].get());
  EXPECT_EQ((Labels{"Point.1", "Point.2"}), KVONavigationTestChildren(referenceElements));
}

TEST(KVOMechPartNavigObject, AGroupListsNoFeatureDeletedSinceTheLastCall) {
  SmallPart p;
  KVOINavigateObject_var part(U(p.b.Part()));
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(part->GetChildren());
  // The group needs a reference of its own here, since the list that held it is dropped before the
  // feature is removed.
  KVOBaseUnknown_var referenceElements = (*children)[5];
  children.reset();
  p.Remove("Point.1");
  // The part isn't asked for its children again, so the group itself has to leave out the deleted
  // point.
  EXPECT_EQ(Labels{}, KVONavigationTestChildren(referenceElements));
}

TEST(KVOMechPartNavigObject, ANavigationWhoseGroupsAreGoneIsALeaf) {
  SmallPart p;
  KVOINavigateObject_var part(U(p.b.Part()));
  // The state change below is sent straight to the implementation behind the interface, which
  // imitates its destruction while the test still holds the part.
  auto* navigation = KVOImplAs<KVOMechPartNavigObject>(part.get(), 1);
  ASSERT_NE(nullptr, navigation);
  navigation->ChangeComponentState(KVOComponentStateAlive, KVOComponentStateDestroyed, nullptr);
  // Null rather than an empty list marks the leaf; the texts are still available afterwards.
  EXPECT_EQ(nullptr, part->GetChildren());
  std::unique_ptr<KVOListValKVOUnicodeString> texts(part->GetIdentificators());
  EXPECT_EQ("Part1", (*texts)[1].str());
}
