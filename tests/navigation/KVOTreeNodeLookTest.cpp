// How the tree's nodes of features, sets, the part and its container look: icons by kind, the mask
// chosen by the order of a feature's states, the collapse state of geometrical sets, a refresh of every
// node of a small part, the part's name, and the switch of a lightly loaded part to the edit mode.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOFeatureCatalog.h"
#include "KVOFrmEditor.h"
#include "KVOGofActivityServices.h"
#include "KVOGraphNode.h"
#include "KVOI3DDBackground.h"
#include "KVOIIcon.h"
#include "KVOIIconProvider.h"
#include "KVOILoadMode.h"
#include "KVOIMfLoadMode.h"
#include "KVOIObjectRightsRuntime.h"
#include "KVOIPrtPart.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIUpdateError.h"
#include "KVOIVisuGraph.h"
#include "KVOIVrenkTreeSettingAtt.h"
#include "KVOIWoxVisuLife.h"
#include "KVOMechPartNavigModify.h"
#include "KVOMfLoadModeString.h"
#include "KVOMfModel.h"
#include "KVONavigController.h"
#include "KVONavigationTestTree.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPartEditorSettings.h"
#include "KVOPathElement.h"
#include "KVORecord.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOVrenkTreeSettingCtrl.h"
#include "KVOZukChangeLoadModeCom.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// The masks the tests make known to the tree. A mask whose pixmap is not known is dropped from the
// answer, so without this list the expected names would come back empty.
const char* const kMasks[] = {"I_MaskToUpdate",     "I_MaskInactive",     "I_MaskUnresolved",
                              "I_MaskIsolated",     "I_MaskQXLInternal",  "I_MaskBody",
                              "I_MaskBodyNegative", "I_MaskFromProvider", "I_MaskNotSynchronized"};

// Registers the masks for the lifetime of the object and clears the known names when it goes. The
// list is static, so a test that stops early must still leave it clean for the next, which the
// destructor takes care of.
struct KnownMasks {
  KnownMasks() {
    for (const char* mask : kMasks) KVOGraphNode::AddKnownPixmapName(mask);
  }
  ~KnownMasks() { KVOGraphNode::ResetKnownPixmapNames(); }
};

std::string IconOf(KVOBaseUnknown* object, HRESULT* rc = nullptr) {
  KVOIIcon_var icon(object);
  // The starting text shows whether the call wrote a name at all. An empty answer with S_OK, as
  // the constraint without a resource gives, then differs from a name that was never touched.
  KVOUnicodeString name("(untouched)");
  HRESULT answer = icon ? icon->GetIconName(name) : E_NOINTERFACE;
  if (rc) *rc = answer;
  return name.str();
}

// An object without the graph interface and one that needs no mask both give an empty string, so
// callers expecting "" should know the object has the interface.
std::string MaskOf(KVOBaseUnknown* object) {
  KVOIVisuGraph_var graph(object);
  KVOUnicodeString mask;
  if (graph) {
    EXPECT_EQ(S_OK, graph->GetMaskName(mask));
  }
  return mask.str();
}

// A part brought up to date, so that only what a test changes is stale.
struct Part {
  // The sketch already exists here, since its member initializer runs before this body, and the
  // other features are built on it.
  Part() {
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    constraint = b.Constraint(sketch, "Length.1", sketch);
    body2 = b.Body("Body.2");
    set = b.Set("Geometrical Set.1", false);
    ordered = b.Set("Geometrical Set.2", true);
    point = b.Point(set, "Point.1", 0, 0, 0);
    // Has to come last: the features created above are brought up to date together, and without it
    // an untouched pad or part could already show a mask.
    KVOISpecObject_var(U(b.Part()))->Update();
  }
  // Declared before the features because the sketch's initializer calls it. Members are
  // initialized in the order they are declared, so moving it below would use it before it was
  // built.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature *pad, *pocket, *constraint, *body2, *set, *ordered, *point;
};
}  // namespace

// A constraint of another library's type, which ships no resources of its own.
const char* const kUnlistedConstraint = "KVOTreeTestAngleConstraint";

TEST(KVOTreeNodeIcons, EachKindOfFeatureAnswersItsIcon) {
  // The catalog outlives the test, so the type is loaded only when it is not there yet, for
  // instance when the tests are repeated in one process.
  if (!KVOFeatureCatalog::IsKnown(kUnlistedConstraint)) {
    const std::string file = KVOTestTempDir() + "/KVOTreeTestConstraints.feat";
    // The stream is a temporary and closes at the end of this statement, so the whole line is on
    // disk before Load reads the file.
    std::ofstream(file) << kUnlistedConstraint << " : ConstraintPRT\n";
    std::string error;
    ASSERT_TRUE(KVOFeatureCatalog::Load(file, error)) << error;
  }
  Part p;
  KVOSpecFeature* hybrid = p.b.Add(p.b.Part(), "HybridBody", "Body.3");
  KVOSpecFeature* face = p.b.Add(p.b.Part(), "FeatureRSUR", "Face.1");
  struct Case {
    const char* label;
    KVOSpecFeature* feature;
    // The setting for full hybrid bodies shifts the body icons: a body goes from I_Body to
    // I_OldBody, and a hybrid body from I_NewBody to I_Body. The same icon name thus means
    // different kinds of body in the two settings.
    bool fullHybrid;
    std::string icon;
  };
  const Case cases[] = {
      {"pad", p.pad, false, "I_Pad"},
      {"point", p.point, false, std::string("I_") + U(p.point)->IsA()},
      {"part", p.b.Part(), false, "I_Part"},
      {"set", p.set, false, "I_GeometricalSet"},
      {"ordered set", p.ordered, false, "I_GeometricalSetLinear"},
      {"body", p.b.MainBody(), false, "I_Body"},
      {"body, full hybrid bodies", p.b.MainBody(), true, "I_OldBody"},
      {"hybrid body", hybrid, false, "I_NewBody"},
      {"hybrid body, full hybrid bodies", hybrid, true, "I_Body"},
      {"face", face, false, "I_Extract"},
      {"sketch", p.sketch, false, "I_Sketcher"},
      {"dimension", p.constraint, false, "I_DimensionConstraint"},
      {"constraint", p.b.Constraint(p.sketch, "Coincidence.1", p.sketch, p.pad, false), false,
       "I_Constraint"},
      {"constraint without its icon resource", p.b.Add(p.sketch, kUnlistedConstraint, "Angle.1"), false, ""},
  };
  // Puts the levels back on any way out of the test, as the loop below changes one of them for the
  // whole process.
  KVOCallOnExit reset([] { KVOUILevelManager::Reset(); });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_FULLHYBRIDBODY, k.fullHybrid);
    HRESULT rc = E_FAIL;
    EXPECT_EQ(k.icon, IconOf(U(k.feature), &rc));
    // Success is required for each kind, also for the constraint with no icon resource, whose name
    // is empty. An empty icon is an answer there and not an error.
    EXPECT_EQ(S_OK, rc);
  }
}

// A sketch answers S_OK to a new icon and the other features E_FAIL, yet the icon read afterwards
// is the old one for both. The return code therefore does not tell whether an icon changed.
TEST(KVOTreeNodeIcons, OnlyASketchAcceptsANewIconAndNoneChangesIt) {
  Part p;
  for (KVOSpecFeature* f : {p.pad, p.b.Part(), p.set, p.b.MainBody(), p.constraint, p.sketch}) {
    KVOIIcon_var icon(U(f));
    ASSERT_TRUE(icon) << f->GetMessageName();
    const std::string before = IconOf(U(f));
    EXPECT_EQ(f == p.sketch ? S_OK : E_FAIL, icon->SetIconName("I_Other")) << f->GetMessageName();
    EXPECT_EQ(before, IconOf(U(f)));
  }
}

namespace {
// Icon providers a document keeps: each answers what it was made with, or nothing.
class IconProvider : public KVOIIconProvider {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(IconProvider, KVOBaseUnknown, KVOIIconProvider)
 public:
  IconProvider(const char* icon, std::vector<KVOIconMask> masks) : _icon(icon), _masks(std::move(masks)) {}
  // A null icon makes the provider fail without touching the name, whereas an empty string
  // succeeds with an empty name. The tests need the two apart, as the part must ignore both.
  HRESULT GetIconName(KVOBaseUnknown*, KVOUnicodeString& name) override {
    if (!_icon) return E_FAIL;
    name = _icon;
    return S_OK;
  }
  HRESULT GetMasks(KVOBaseUnknown*, std::vector<KVOIconMask>& masks) override {
    masks = _masks;
    return S_OK;
  }

 private:
  // Only the pointer is kept, so the text must outlive the provider. The tests pass string
  // literals, which do.
  const char* _icon;
  std::vector<KVOIconMask> _masks;
};
KVO_IMPLEMENT_CLASS(IconProvider, Implementation, KVOBaseUnknown)
}  // namespace

// Later providers override earlier ones, but only with a name that is not empty and a call that
// succeeded. From "I_First" followed by "" or by a failure the part keeps "I_First".
TEST(KVOTreeNodeIcons, ThePartTakesTheLastIconItsProvidersGive) {
  struct Case {
    const char* label;
    std::vector<const char*> icons;  // one provider each; null answers nothing
    const char* icon;
  };
  const Case cases[] = {
      {"no provider", {}, "I_Part"},
      {"one", {"I_First"}, "I_First"},
      {"two", {"I_First", "I_Second"}, "I_Second"},
      {"an empty answer is ignored", {"I_First", ""}, "I_First"},
      {"a failing one is ignored", {"I_First", nullptr}, "I_First"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    KVOPartBuilder b;
    for (const char* icon : k.icons) {
      // The handle lets go at the end of each pass, so the icon read after the loop relies on the
      // references the document holds.
      KVOClassHandle<IconProvider> provider(new IconProvider(icon, {}));
      ASSERT_EQ(S_OK, b.Document()->AddProvider(IID_KVOIIconProvider, provider.get()));
    }
    EXPECT_EQ(k.icon, IconOf(U(b.Part())));
  }
}

// Being out of date comes late in the order: a pocket that is also inactive shows I_MaskInactive,
// and one in error shows I_MaskUnresolved. The mixed cases set two states at once, since a single
// state could not show which one wins.
TEST(KVOTreeNodeMasks, TheFirstStateInOrderGivesTheMask) {
  KVOClassHandle<KVOError> error(new KVOError(KVOUnicodeString("no result")));
  error->Flush();
  struct Case {
    const char* label;
    // Lambdas convert to this plain function pointer only when they capture nothing, so the part,
    // the error and the feature to look at all travel as arguments.
    void (*prepare)(Part& p, KVOError* error, KVOSpecFeature*& feature);
    const char* mask;
  };
  const Case cases[] = {
      {"up to date", [](Part& p, KVOError*, KVOSpecFeature*& f) { f = p.pad; }, ""},
      {"not up to date",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         f = p.pocket;
         f->MarkOutOfDate();
       },
       "I_MaskToUpdate"},
      {"inactive and not up to date",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         // The feature is assigned before the first assertion. A failed assertion leaves only the
         // lambda, and the test then goes on to read the mask of this feature, which must not be
         // null.
         f = p.pocket;
         ASSERT_EQ(S_OK, KVOMfModel::SetActivity(f, false));
         f->MarkOutOfDate();
       },
       "I_MaskInactive"},
      {"in error and not up to date",
       [](Part& p, KVOError* e, KVOSpecFeature*& f) {
         f = p.pocket;
         ASSERT_EQ(S_OK, KVOIUpdateError_var(U(f))->SetUpdateError(e));
         f->MarkOutOfDate();
       },
       "I_MaskUnresolved"},
      {"the part not up to date",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         // Only the pocket is marked, while the mask is read from the part: stale features make
         // the part itself stale.
         p.pocket->MarkOutOfDate();
         f = p.b.Part();
       },
       "I_MaskToUpdate"},
      {"the part up to date", [](Part& p, KVOError*, KVOSpecFeature*& f) { f = p.b.Part(); }, ""},
      {"an isolated solid",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         f = p.b.Add(p.set, "Solid", "Solid.1");
         // The solid has just been added, so the part is updated again. The mask read then comes
         // from the solid being isolated and not from it waiting for an update.
         KVOISpecObject_var(U(p.b.Part()))->Update();
       },
       "I_MaskIsolated"},
      {"an axis system made from nothing",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         f = p.b.Add(p.set, "AxisSystem", "Axis System.1");
         KVOISpecObject_var(U(p.b.Part()))->Update();
       },
       "I_MaskIsolated"},
      {"a link out of step",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         f = p.b.Add(p.set, "MechanicalImport", "Import.1");
         KVOISpecObject_var(U(p.b.Part()))->Update();
         // Set after the update, so that the link is out of step while the geometry is current.
         // The next case leaves this attribute alone and marks the link out of date, which gives
         // the update mask instead.
         ASSERT_EQ(S_OK, f->SetIntegerAttr("SyncState", 1));
       },
       "I_MaskNotSynchronized"},
      {"a link in step and not up to date",
       [](Part& p, KVOError*, KVOSpecFeature*& f) {
         f = p.b.Add(p.set, "MechanicalImport", "Import.1");
         KVOISpecObject_var(U(p.b.Part()))->Update();
         f->MarkOutOfDate();
       },
       "I_MaskToUpdate"},
  };
  KnownMasks masks;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    // A new part for each case, because the states set by one case would otherwise show up in the
    // next.
    Part p;
    KVOSpecFeature* feature = nullptr;
    k.prepare(p, error.get(), feature);
    EXPECT_EQ(k.mask, MaskOf(U(feature)));
  }
}

// Statuses 2, 4 and 5 ask for an update and 6 to 8 are unresolved, while 0, 1 and 9 show no mask.
// The same constraint is used throughout, so each status replaces the one before.
TEST(KVOTreeNodeMasks, AConstraintsStatusGivesItsMask) {
  struct Case {
    int status;
    const char* mask;
  };
  const Case cases[] = {{0, ""},
                        {1, ""},
                        {2, "I_MaskToUpdate"},
                        {4, "I_MaskToUpdate"},
                        {5, "I_MaskToUpdate"},
                        {6, "I_MaskUnresolved"},
                        {7, "I_MaskUnresolved"},
                        {8, "I_MaskUnresolved"},
                        {9, ""}};
  KnownMasks masks;
  Part p;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.status);
    ASSERT_EQ(S_OK, p.constraint->SetIntegerAttr("CstStatus", k.status));
    EXPECT_EQ(k.mask, MaskOf(U(p.constraint)));
  }
  // Status 4 gave I_MaskToUpdate in the loop above. With the known names cleared, the same status
  // gives an empty mask, so the pixmap check comes on top of the status.
  KVOGraphNode::ResetKnownPixmapNames();
  ASSERT_EQ(S_OK, p.constraint->SetIntegerAttr("CstStatus", 4));
  EXPECT_EQ("", MaskOf(U(p.constraint))) << "a mask the tree has no pixmap for";
}

// The answer is in the out parameter; the return value follows two conventions. Features return 1
// whether or not they are current, and sets return S_OK. Code that tests the return value against
// S_OK would misread a feature.
TEST(KVOTreeNodeMasks, FeaturesAreCurrentByAnswerOneAndSetsByZero) {
  Part p;
  p.b.SetCurrent(p.pad);
  int current = -1;
  EXPECT_EQ(1, KVOIVisuGraph_var(U(p.pad))->IsCurrent(current));
  EXPECT_EQ(1, current);
  EXPECT_EQ(1, KVOIVisuGraph_var(U(p.pocket))->IsCurrent(current));
  EXPECT_EQ(0, current);
  EXPECT_EQ(S_OK, KVOIVisuGraph_var(U(p.set))->IsCurrent(current));
  EXPECT_EQ(0, current);
  p.b.SetCurrent(p.set);
  EXPECT_EQ(S_OK, KVOIVisuGraph_var(U(p.set))->IsCurrent(current));
  EXPECT_EQ(1, current);
}

namespace {
// The default of -1 stands for an attribute that was never written. A stored value of 0 would mean
// that a state was written and is not collapsed.
int VisuGraphValue(KVOSpecFeature* set) {
  return set->GetIntegerAttr("VisuGraph", -1);
}
}  // namespace

// The three contexts share one integer, four bits each, with context 0 lowest. Storing 5 for
// context 0 and 2 for context 2 gives 5 + 2 * 256 = 0x205, and adding 1 for context 1 puts 0x10 on
// top, which makes 0x215.
TEST(KVOTreeNodeCollapse, ASetKeepsOneFieldAContext) {
  Part p;
  KVOIVisuGraph_var graph(U(p.set));
  ASSERT_TRUE(graph);
  int collapsed = -1;
  EXPECT_EQ(S_OK, graph->IsCollapsed(2, collapsed));
  EXPECT_EQ(0, collapsed);
  EXPECT_EQ(-1, VisuGraphValue(p.set)) << "reading a state the set has not got writes none";

  ASSERT_EQ(S_OK, graph->SetCollapsed(0, 5));
  ASSERT_EQ(S_OK, graph->SetCollapsed(2, 2));
  ASSERT_EQ(0x205, VisuGraphValue(p.set));
  EXPECT_EQ(S_OK, graph->SetCollapsed(1, 1));
  EXPECT_EQ(0x215, VisuGraphValue(p.set));
  struct Case {
    int context, collapsed;
  };
  for (const Case& k : {Case{0, 5}, Case{1, 1}, Case{2, 2}}) {
    EXPECT_EQ(S_OK, graph->IsCollapsed(k.context, collapsed));
    EXPECT_EQ(k.collapsed, collapsed) << k.context;
  }
  // Only the low four bits of 0x13 are kept, that is 3. They replace the 1 in the middle field,
  // and the neighbours 5 and 2 stay as they were.
  EXPECT_EQ(S_OK, graph->SetCollapsed(1, 0x13));
  EXPECT_EQ(0x235, VisuGraphValue(p.set)) << "a value wider than its field keeps to it";
  // Contexts run from 0 to 2, and these are the nearest values outside on either side. A refused
  // call must also leave the stored integer alone, which is checked after the loop.
  for (int context : {-1, 3}) {
    EXPECT_EQ(E_INVALIDARG, graph->SetCollapsed(context, 1)) << context;
    EXPECT_EQ(E_INVALIDARG, graph->IsCollapsed(context, collapsed)) << context;
  }
  EXPECT_EQ(0x235, VisuGraphValue(p.set));
}

TEST(KVOTreeNodeCollapse, ASetOfMoreThanFortyFeaturesIsCollapsed) {
  Part p;
  // The set already holds Point.1, so the 39 points added here bring it to exactly 40, the largest
  // size at which the stored state still counts.
  for (int i = 1; i < 40; ++i) p.b.Point(p.set, ("Point.x" + std::to_string(i)).c_str(), i, 0, 0);
  KVOIVisuGraph_var graph(U(p.set));
  int collapsed = -1;
  ASSERT_EQ(S_OK, graph->IsCollapsed(2, collapsed));
  EXPECT_EQ(0, collapsed) << "40 features: the field decides";
  p.b.Point(p.set, "Point.41", 41, 0, 0);
  ASSERT_EQ(S_OK, graph->IsCollapsed(2, collapsed));
  // Nothing was stored for this set, so the collapsed answer comes from its size alone.
  EXPECT_EQ(1, collapsed) << "41 features";
}

// Both refusals are silent: SetCollapsed answers S_OK although nothing is written. A caller can
// see that the state was kept only by reading the attribute, which stays at its default of -1.
TEST(KVOTreeNodeCollapse, TheReservedSetsAndARestrictedDocumentKeepTheirState) {
  Part p;
  KVOISpecObject_var external = KVOIPrtPart_var(U(p.b.Part()))->GetExternalReferenceBody();
  ASSERT_TRUE(external);
  EXPECT_EQ(S_OK, KVOIVisuGraph_var(external.get())->SetCollapsed(2, 1));
  EXPECT_EQ(-1, KVOSpecFeature::From(external.get())->GetIntegerAttr("VisuGraph", -1));

  KVOIObjectRightsRuntime_var(static_cast<KVOIProviders*>(p.b.Document()))->SetRestricted(1);
  EXPECT_EQ(S_OK, KVOIVisuGraph_var(U(p.set))->SetCollapsed(2, 1));
  EXPECT_EQ(-1, VisuGraphValue(p.set));
  KVOIObjectRightsRuntime_var(static_cast<KVOIProviders*>(p.b.Document()))->SetRestricted(0);
  EXPECT_EQ(S_OK, KVOIVisuGraph_var(U(p.set))->SetCollapsed(2, 1));
  // Once the restriction is lifted the same call does write: a 1 in the field of context 2 is 1 *
  // 256 = 0x100. This shows that the restriction, and not the set, held the earlier call back.
  EXPECT_EQ(0x100, VisuGraphValue(p.set));
}

namespace {
// What one node is expected to show. The masks are joined with commas in the order the node holds
// them, and an empty string means no mask.
struct Row {
  std::string path, icon, masks;
  int current;
  int expanded;
};

std::string MasksOf(const KVOGraphNode* node) {
  std::string masks;
  for (const KVOGraphNode::Mask& m : node->GetMasks()) masks += (masks.empty() ? "" : ",") + m.name.str();
  return masks;
}
}  // namespace

TEST(KVOTreeNodeRefresh, EveryNodeOfASmallPartShowsItsIconMasksAndCurrentMark) {
  KnownMasks masks;
  Part p;
  KVOSpecFeature* sketch2 = p.b.Sketch(p.body2, "Sketch.2");
  KVOSpecFeature* pad2 = p.b.Pad(p.body2, "Pad.2", sketch2);
  ASSERT_EQ(S_OK, p.body2->SetStringAttr("Polarity", PrtRemove));
  // The update comes before the pocket is deactivated and the error is set, so the state masks
  // expected below come from those later changes and not from the features just added.
  KVOISpecObject_var(U(p.b.Part()))->Update();
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(p.pocket, false));
  KVOClassHandle<KVOError> error(new KVOError(KVOUnicodeString("no result")));
  error->Flush();
  ASSERT_EQ(S_OK, KVOIUpdateError_var(U(pad2))->SetUpdateError(error.get()));
  p.b.SetCurrent(p.pad);
  ASSERT_EQ(S_OK, KVOIVisuGraph_var(U(p.ordered))->SetCollapsed(2, 1));
  // The tree is built only once all states are set, so that what is checked is the first refresh
  // of each node.
  KVONavigController c(U(p.b.Part()));
  // The deactivated pocket leaves its body and the part to update.
  const Row rows[] = {
      {"Part1", "I_Part", "I_MaskToUpdate", 0, 1},
      {"Part1/PartBody", "I_Body", "I_MaskToUpdate", 0, 1},
      {"Part1/PartBody/Pad.1", "I_Pad", "", 1, 1},
      {"Part1/PartBody/Pocket.1", "I_Pocket", "I_MaskInactive", 0, 1},
      {"Part1/Body.2", "I_Body", "I_MaskBodyNegative", 0, 1},
      {"Part1/Body.2/Pad.2", "I_Pad", "I_MaskUnresolved", 0, 1},
      {"Part1/Geometrical Set.1", "I_GeometricalSet", "", 0, 1},
      {"Part1/Geometrical Set.1/Point.1", std::string("I_") + U(p.point)->IsA(), "", 0, 1},
      {"Part1/Geometrical Set.2", "I_GeometricalSetLinear", "", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    std::vector<std::string> names;
    // Splits the path at its slashes. In "Part1/PartBody", 14 characters long, the first pass
    // takes 0 to 5 and the second 6 to 14. The next start would be 15, past the end, which stops
    // the loop. The last name has no slash after it, so the length stands in for one.
    for (size_t from = 0, to; from <= r.path.size(); from = to + 1) {
      to = r.path.find('/', from);
      if (to == std::string::npos) to = r.path.size();
      names.push_back(r.path.substr(from, to - from));
    }
    KVOGraphNode* node = c.FindNode(names);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(r.icon, node->GetIconName().str());
    EXPECT_EQ(r.masks, MasksOf(node));
    EXPECT_EQ(r.current, node->GetCurrentMark());
    // The current node expects a count of 1 and the others 0, which is why the same number serves
    // for the mark and for how often it was set.
    EXPECT_EQ(r.current, node->GetCurrentMarkSets()) << "the mark is set only when it changes";
    EXPECT_EQ(r.expanded, node->IsExpanded());
  }
}

// A body can show two masks at once, the one for its kind and the one for its state, in that
// order. Three more refreshes must leave two masks and not eight, so the node's list has to be
// emptied before it is filled.
TEST(KVOTreeNodeRefresh, ASecondBodyShowsItsBodyMaskBeforeItsStateMask) {
  KnownMasks masks;
  Part p;
  ASSERT_EQ(S_OK, p.body2->SetStringAttr("Polarity", PrtRemove));
  p.body2->MarkOutOfDate();
  KVONavigController c(U(p.b.Part()));
  KVOGraphNode* node = c.FindNode({"Part1", "Body.2"});
  ASSERT_NE(nullptr, node);
  EXPECT_EQ("I_MaskBodyNegative,I_MaskToUpdate", MasksOf(node));
  for (int i = 0; i < 3; ++i) c.Redraw(node, KVORedrawNotification::NodeVisu);
  EXPECT_EQ("I_MaskBodyNegative,I_MaskToUpdate", MasksOf(node)) << "each refresh starts afresh";
}

// The folder ends at the last slash of either kind, whatever system the path was written on. The
// extension is removed once and only at the very end, so "A.KVOShape.v2.KVOShape" becomes
// "A.KVOShape.v2" and "Bracket.KVOShapeX" is left whole.
TEST(KVOTreeNodePart, TheShapeFileNameLosesItsFolderAndOnlyATrailingExtension) {
  struct Case {
    const char* storage;
    const char* text;
  };
  const Case cases[] = {
      {"Bracket.KVOShape", "Bracket"},
      {"/home/designer/parts/Bracket.KVOShape", "Bracket"},
      {"C:\\Parts\\Old\\..\\Bracket.KVOShape", "Bracket"},
      {"\\\\server\\share\\Bracket.KVOShape", "Bracket"},
      {"D:/mixed\\Bracket.KVOShape", "Bracket"},
      {"/parts/A.KVOShape.v2.KVOShape", "A.KVOShape.v2"},
      {"/parts/A.KVOShape.v2", "A.KVOShape.v2"},
      {"/parts/Bracket.KVOShapeX", "Bracket.KVOShapeX"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.text, KVOMechPartNavigModify::ShapeFileName(k.storage).str()) << k.storage;
}

// Masks and icons are gathered differently: the masks of all providers add up in provider order,
// while only the last icon is kept. The second provider's first mask has no known pixmap and is
// dropped, so two of the three masks remain.
TEST(KVOTreeNodePart, ThePartsNodeShowsItsProvidersMasksAndTheLastProvidersIcon) {
  KnownMasks masks;
  Part p;
  KVOClassHandle<IconProvider> first(new IconProvider("I_First", {{"I_MaskFromProvider", {1, 2, 3}}}));
  KVOClassHandle<IconProvider> second(
      new IconProvider("I_Second", {{"I_MaskNobodyKnows", {0, 0, 0}}, {"I_MaskInactive", {4, 5, 6}}}));
  ASSERT_EQ(S_OK, p.b.Document()->AddProvider(IID_KVOIIconProvider, first.get()));
  ASSERT_EQ(S_OK, p.b.Document()->AddProvider(IID_KVOIIconProvider, second.get()));
  KVONavigController c(U(p.b.Part()));
  KVOGraphNode* node = c.GetRootNode();
  EXPECT_EQ("I_Second", node->GetIconName().str());
  // Stops the test when the count is wrong, as the checks below read the masks by index.
  ASSERT_EQ(2, node->GetMaskCount());
  EXPECT_EQ("I_MaskFromProvider", node->GetMasks()[0].name.str());
  EXPECT_EQ(3, node->GetMasks()[0].values[2]);
  EXPECT_EQ("I_MaskInactive", node->GetMasks()[1].name.str());
  EXPECT_EQ(4, node->GetMasks()[1].values[0]);
  EXPECT_EQ(0, node->GetUIActiveMark()) << "no editor";
}

TEST(KVOTreeNodeLoadMode, TheSwitchPutsTheDocumentInEditModeOnceAndAnObjectWithoutDocumentChangesNothing) {
  Part p;
  KVOILoadMode_var loadMode(static_cast<KVOIProviders*>(p.b.Document()));
  ASSERT_TRUE(loadMode);
  // Held in B-Rep mode, as a part the user asked to lighten.
  KVOIMfLoadMode_var(static_cast<KVOIProviders*>(p.b.Document()))->SwitchToMode(2);
  // Each command hands its creation reference to its delayed destruction when it runs.
  KVOCommand* command = fctCreateKVOZukChangeLoadModeCom(U(p.b.Part()));
  // A weak reference watches the command without keeping it alive, so the test can see it go after
  // its delayed destruction has run.
  KVOBaseUnknown_WR switched(command);
  EXPECT_EQ(0, command->Activate(nullptr, nullptr));
  KVOUnicodeString mode;
  ASSERT_EQ(S_OK, loadMode->GetCurrentMode(mode));
  EXPECT_EQ(KVOMfLoadModeString::EditMode, mode.str());

  KVOCommand* alone = fctCreateKVOZukChangeLoadModeCom(nullptr);
  KVOBaseUnknown_WR refused(alone);
  // Without an object there is no document to switch, and the command answers 1 where a successful
  // switch answers 0.
  EXPECT_EQ(1, alone->Activate(nullptr, nullptr));
  // Runs the pending destructions. Until then a finished command may still exist, so the weak
  // references are checked only afterwards.
  KVOApplication::ReleaseDeferred();
  EXPECT_TRUE(switched.IsNull()) << "the command ends itself once it switched";
  EXPECT_TRUE(refused.IsNull()) << "and when it cannot";
}

// A shape document takes its name from its file even when a product shows it, as the case with
// "P-100" and "Bracket" proves. A part document takes the product's name instead and falls back on
// its own, never on its file.
TEST(KVOTreeNodePart, ThePartsNodeIsNamedAfterItsShapeFileOrItsProduct) {
  struct Case {
    const char* name;
    const char* kind;
    const char* file;
    const char* product;
    const char* text;
  };
  const Case cases[] = {
      {"a shape document", "KVOShape", "/parts/Bracket.KVOShape", nullptr, "Bracket"},
      {"a shape document saved on another host", "KVOShape", "C:\\Parts\\Bracket.KVOShape", "P-100",
       "Bracket"},
      {"a part of a product", "KVOPart", "/parts/Bracket.KVOPart", "P-100", "P-100"},
      {"a part no product shows keeps its name", "KVOPart", "/parts/Bracket.KVOPart", nullptr, "Part1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b(c.kind);
    // File name and product are both set before the tree is built, since the text is read from the
    // root node as first made.
    b.Document()->SetStorageName(c.file);
    if (c.product) {
      KVOSpecContainer* features = b.Document()->GetSpecContainerImpl();
      KVOSpecFeature* product = features->CreateFeature("Product", c.product);
      features->AddRoot(product);
      product->SetFeatureAttr("ShapeRep", b.Part());
    }
    KVONavigController tree(U(b.Part()));
    const KVOListValKVOUnicodeString& texts = tree.GetRootNode()->GetTexts();
    ASSERT_EQ(1, texts.Size());
    EXPECT_EQ(c.text, texts[1].str());
  }
}

// Each refresh could subscribe the feature's node again. The count is taken after the tree was
// built and compared after five more refreshes, so even one extra subscription would show.
TEST(KVOTreeNodeRefresh, RefreshingANodeAgainSubscribesItsFeatureNoMore) {
  Part p;
  KVONavigController c(U(p.b.Part()));
  KVOGraphNode* node = c.FindNode({"Part1", "PartBody", "Pocket.1"});
  ASSERT_NE(nullptr, node);
  KVOCallbackManager* callbacks = U(p.pocket)->GetCallbackManager(false);
  ASSERT_NE(nullptr, callbacks);
  const int once = callbacks->CountCallbacks();
  EXPECT_EQ(1, KVOIWoxVisuLife_var(U(p.pocket)).IsNull() ? 0 : 1);
  for (int i = 0; i < 5; ++i) c.Redraw(node, KVORedrawNotification::NodeVisu);
  EXPECT_EQ(once, callbacks->CountCallbacks())
      << "each update would redraw the node once a refresh ever made";
}

namespace {
// A root that shows the objects it was made with side by side, as a product shows a part's container
// beside the part.
class SideBySide : public KVOObject, public KVOINavigateObject {
  KVO_OWN_INTERFACES(SideBySide, KVOObject, KVOINavigateObject)
 public:
  // The objects are kept as plain pointers and hold no reference, so whoever makes the root must
  // keep them alive while the tree uses it.
  explicit SideBySide(std::vector<KVOBaseUnknown*> objects)
      : KVOObject("NavTestSideBySide"), _objects(objects) {}
  KVOListValKVOUnicodeString* GetIdentificators() override {
    auto* texts = new KVOListValKVOUnicodeString;
    texts->Append("Side by side");
    return texts;
  }
  // A new list is made on each call and handed to the caller. The children keep the order of the
  // constructor's list, which lets a test find them by position.
  KVOListValKVOBaseUnknown_var* GetChildren() override {
    auto* children = new KVOListValKVOBaseUnknown_var;
    for (KVOBaseUnknown* o : _objects) children->Append(KVOBaseUnknown_var(o));
    return children;
  }

 private:
  std::vector<KVOBaseUnknown*> _objects;
};
}  // namespace

TEST(KVOTreeNodeLoadMode, ExpandingTheContainerSwitchesItsDocumentOnceAndThePartBesideItComesBackExpanded) {
  // Needed for RunIdle, which gives the requested switch its turn. Without an idle run the mode
  // could not be expected to change.
  KVOApplication app;
  Part p;
  KVOILoadMode_var loadMode(static_cast<KVOIProviders*>(p.b.Document()));
  auto mode = [&] {
    KVOUnicodeString name;
    loadMode->GetCurrentMode(name);
    return name.str();
  };
  // Held in B-Rep mode, as a part the user asked to lighten.
  KVOIMfLoadMode_var(static_cast<KVOIProviders*>(p.b.Document()))->SwitchToMode(2);
  ASSERT_EQ(KVOMfLoadModeString::BRepMode, mode());
  KVOCallOnExit reset([] { KVOUILevelManager::Reset(); });
  KVOClassHandle<SideBySide> root(
      new SideBySide({p.b.Document()->FindContainer("KVOPrtCont"), U(p.b.Part())}));
  KVONavigController c(static_cast<KVOObject*>(root.get()));
  // The nodes are fetched again at each use, by their position under the root, so no node pointer
  // is kept across a collapse, an expansion or a redraw. Children count from 1.
  auto containerNode = [&] { return dynamic_cast<KVOGraphNode*>(c.GetRootNode()->GetChild(1)); };
  auto partNode = [&] { return dynamic_cast<KVOGraphNode*>(c.GetRootNode()->GetChild(2)); };
  ASSERT_NE(nullptr, containerNode());
  ASSERT_NE(nullptr, partNode());

  // Off: only the navigator's default.
  ASSERT_EQ(S_OK, c.Collapse(containerNode()));
  ASSERT_EQ(S_OK, c.Expand(containerNode()));
  // With the setting off, the expansion goes through the navigator's default once, and the idle
  // run that follows leaves the document in B-Rep mode.
  EXPECT_EQ(0, containerNode()->GetExpansionMode());
  EXPECT_EQ(1, containerNode()->GetDefaultExpandCount());
  app.RunIdle();
  EXPECT_EQ(KVOMfLoadModeString::BRepMode, mode());

  KVOUILevelManager::SetActive(KVOUILevelManager::IRD_EXPANDNODE_BREP, true);
  ASSERT_EQ(S_OK, c.Collapse(containerNode()));
  ASSERT_EQ(S_OK, c.Expand(containerNode()));
  EXPECT_EQ(1, containerNode()->GetExpansionMode());
  // The default expansion has now run a second time, so the switch of mode comes in addition to it
  // and does not replace it.
  EXPECT_EQ(2, containerNode()->GetDefaultExpandCount());
  EXPECT_EQ(1, KVOApplication::CountActivationRequests()) << "one switch";
  app.RunIdle();
  EXPECT_EQ(KVOMfLoadModeString::EditMode, mode());

  // The first refresh of the part after the container was expanded marks it as expanded. The mark
  // is then taken away by hand and a second refresh does not bring it back, so the effect is used
  // up and a user's later collapse can last.
  c.Redraw(partNode(), KVORedrawNotification::NodeVisu);
  EXPECT_EQ(1, c.IsExpandedNode(partNode())) << "the part beside the expanded container";
  c.RemoveExpandedNode(partNode());
  c.Redraw(partNode(), KVORedrawNotification::NodeVisu);
  EXPECT_EQ(0, c.IsExpandedNode(partNode())) << "only the first refresh after the expansion";
}

namespace {
// An object a window shows behind the edited one.
class Background : public KVOI3DDBackground {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(Background, KVOBaseUnknown, KVOI3DDBackground)
 public:
  int IsIn3DBackground() override { return 1; }
};
KVO_IMPLEMENT_CLASS(Background, Implementation, KVOBaseUnknown)

// A document of another kind, for the editor to work in.
struct OtherDocument {
  // Create hands over a reference, which the destructor gives back. The expectation does not stop
  // the test when creation fails, hence the null check there.
  explicit OtherDocument(const char* kind) { EXPECT_EQ(S_OK, KVODocument::Create(kind, &document)); }
  ~OtherDocument() {
    if (document) document->Release();
  }
  KVODocument* document = nullptr;
};

// The current editor for the time of a test.
struct CurrentEditor {
  explicit CurrentEditor(KVOBaseUnknown* document) : editor(new KVOFrmEditor(document)) {
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  // Runs before the editor member is released, so the current editor never points at an editor
  // that is already gone.
  ~CurrentEditor() { KVOFrmEditor::SetCurrentEditor(nullptr); }
  KVOClassHandle<KVOFrmEditor> editor;
};
}  // namespace

TEST(KVOTreeNodePart, ThePartUIActiveInAProductProcessOrBackgroundContextIsMarked) {
  struct Case {
    const char* label;
    const char* documentKind;  // of the editor's document; null for the part's own
    bool background, otherPart;
    int mark, color;
  };
  // The part is marked, with colour index 245, when it is the active one and something surrounds
  // it: a product, a process or a background. Being active in its own window is not enough, nor is
  // a product in which another part is active.
  const Case cases[] = {
      {"inside a product", "KVOProduct", false, false, 1, 245},
      {"inside a process", "KVOProcess", false, false, 1, 245},
      {"in front of a background", nullptr, true, false, 1, 245},
      {"in its own window", nullptr, false, false, 0, 0},
      {"another part active inside a product", "KVOProduct", false, true, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Part p;
    KVOPartBuilder other;
    OtherDocument context(k.documentKind ? k.documentKind : "KVOPart");
    KVOBaseUnknown* document = k.documentKind ? static_cast<KVOIProviders*>(context.document)
                                              : static_cast<KVOIProviders*>(p.b.Document());
    // Declared after the part and the other document, so it is destroyed first and the editor is
    // no longer current when those documents go.
    CurrentEditor current(document);
    KVOClassHandle<Background> background(new Background);
    KVOPathElement& path = current.editor->GetUIActiveObject();
    // The background goes in ahead of the part, so the part remains the leaf of the UI-active
    // path.
    if (k.background) path.AddChildElement(background.get());
    path.AddChildElement(U(k.otherPart ? other.Part() : p.b.Part()));
    KVONavigController c(U(p.b.Part()));
    KVOGraphNode* node = c.GetRootNode();
    EXPECT_EQ(k.mark, node->GetUIActiveMark());
    EXPECT_EQ(k.color, node->GetColorIndex());
    // Clearing the path through the reference takes the part out of activity. The node keeps its
    // old mark until it is refreshed, so the redraw has to come before the check.
    path = KVOPathElement();
    c.Redraw(node, KVORedrawNotification::NodeVisu);
    EXPECT_EQ(0, node->GetUIActiveMark()) << "each refresh starts unmarked";
  }
}

// The default action is held back in one combination only: the part not active and its node in
// another context. Having no editor counts as not active, so those two rows match the rows with an
// editor and an inactive part.
TEST(KVOTreeNodePart, AnActionOnThePartNodeIsLeftAloneOnlyWhenThePartIsNotActiveAndTheNodeIsElsewhere) {
  struct Case {
    const char* label;
    bool editor, partActive, otherContext;
    int defaults;
  };
  const Case cases[] = {
      {"active, elsewhere", true, true, true, 1},      {"active, here", true, true, false, 1},
      {"not active, elsewhere", true, false, true, 0}, {"not active, here", true, false, false, 1},
      {"no editor, elsewhere", false, false, true, 0}, {"no editor, here", false, false, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Part p;
    std::unique_ptr<CurrentEditor> current;
    if (k.editor) {
      current = std::make_unique<CurrentEditor>(static_cast<KVOIProviders*>(p.b.Document()));
      // With the body as the UI-active object the editor works inside the part, yet the part
      // itself does not count as active. Only the part as the object at this place does.
      current->editor->GetUIActiveObject().AddChildElement(U(k.partActive ? p.b.Part() : p.b.MainBody()));
    }
    KVONavigController c(U(p.b.Part()));
    KVOGraphNode* node = c.GetRootNode();
    node->SetInOtherContext(k.otherContext ? 1 : 0);
    ASSERT_EQ(S_OK, c.Action(node));
    EXPECT_EQ(k.defaults, node->GetDefaultActionCount());
  }
}

namespace {
// The control hands out its interface through an untyped pointer, so the cast must match the
// interface asked for. A failed assertion in here returns from this helper only, and the calling
// test goes on.
void SetAutoExpand(unsigned char on) {
  void* out = nullptr;
  ASSERT_EQ(S_OK, GetKVOVrenkTreeSettingCtrl(IID_KVOIVrenkTreeSettingAtt, &out));
  KVOIVrenkTreeSettingAtt_var tree;
  tree.Attach(static_cast<KVOIVrenkTreeSettingAtt*>(out));  // the reference handed over
  ASSERT_EQ(S_OK, tree->SetAutoExpand(on));
}

void SetExpandBodies(bool on) {
  ASSERT_EQ(S_OK, KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ExpandBodiesInTree", on));
}
}  // namespace

// Shape features are shown collapsed while bodies are not opened in the tree, bodies and sets while the
// tree does not expand on its own.
TEST(KVOTreeNodeCollapse, NodesAreShownCollapsedAsTheSettingsAndTheJournalSay) {
  // Plain is a journal that neither replays nor captures, which is not the same as having no
  // journal: the first lets the auto-expansion setting collapse a body, while the second leaves it
  // open.
  enum Journal { NoJournal, Plain, Replay, Capture };
  struct Case {
    const char* label;
    bool historical, expandBodies;
    Journal journal;
    bool autoExpand;
    int body, pad;  // expanded or not; -1: not shown
  };
  // Two separate rules are crossed here. Without auto expansion a body is collapsed only under a
  // plain journal, and its pad then has no node, hence -1. With bodies not opened the pad is
  // collapsed with or without a journal, unless the structure is historical.
  const Case cases[] = {
      {"settings open", false, true, Plain, true, 1, 1},
      {"bodies not opened", false, false, Plain, true, 1, 0},
      {"bodies not opened, no journal", false, false, NoJournal, true, 1, 0},
      {"bodies not opened, historical structure", true, false, Plain, true, 1, 1},
      {"no auto expansion", false, true, Plain, false, 0, -1},
      {"no auto expansion, historical structure", true, true, Plain, false, 0, -1},
      {"no auto expansion, no journal", false, true, NoJournal, false, 1, 1},
      {"no auto expansion, a journal replayed", false, true, Replay, false, 1, 1},
      {"no auto expansion, a journal captured", false, true, Capture, false, 1, 1},
  };
  KVOCallOnExit reset([] {
    KVOPartEditorSettings::Reset();
    SetAutoExpand(1);
    SetExpandBodies(true);
  });
  // A node that was not found gives -1, which keeps "not shown" apart from "shown collapsed",
  // which is 0.
  auto expanded = [](const KVOGraphNode* node) { return node ? node->IsExpanded() : -1; };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Part p;
    // The journal is not passed to any call below; it takes effect by existing. It is therefore
    // made before the tree and lives until the end of the pass.
    std::unique_ptr<KVORecord> journal(k.journal == NoJournal ? nullptr : new KVORecord);
    if (journal) {
      journal->SetReplay(k.journal == Replay);
      journal->SetCapture(k.journal == Capture);
    }
    // Clears the mode the previous case may have set, as only the historical cases set one
    // afterwards.
    KVOPartEditorSettings::Reset();
    if (k.historical) KVOPartEditorSettings::SetMode(KVOPartEditorSettings::Debug);
    SetAutoExpand(k.autoExpand);
    SetExpandBodies(k.expandBodies);
    KVONavigController c(U(p.b.Part()));
    EXPECT_EQ(k.body, expanded(c.FindNode({"Part1", "PartBody"})));
    EXPECT_EQ(k.pad, expanded(c.FindNode({"Part1", "PartBody", "Pad.1"})));
  }
}

// The two settings differ in how long they act. The one for shape features applies once, so a pad
// the user opens stays open after a refresh. The auto-expansion setting is applied again at each
// refresh and closes a body that was open.
TEST(KVOTreeNodeCollapse, AShapeFeatureTheSettingsCollapsedOnceStaysOpenOnceTheUserOpensIt) {
  KVOCallOnExit reset([] {
    SetExpandBodies(true);
    SetAutoExpand(1);
  });
  KVORecord journal;
  // Set before the tree is built, so that the pad is already collapsed at its first refresh and
  // the test can then open it as a user would.
  SetExpandBodies(false);
  Part p;
  KVONavigController c(U(p.b.Part()));
  KVOGraphNode* pad = c.FindNode({"Part1", "PartBody", "Pad.1"});
  ASSERT_NE(nullptr, pad);
  ASSERT_EQ(0, pad->IsExpanded());
  ASSERT_EQ(S_OK, c.Expand(pad));
  c.Redraw(pad, KVORedrawNotification::NodeVisu);
  EXPECT_EQ(1, pad->IsExpanded());
  KVOGraphNode* body = c.FindNode({"Part1", "PartBody"});
  SetAutoExpand(0);
  c.Redraw(body, KVORedrawNotification::NodeVisu);
  EXPECT_EQ(0, body->IsExpanded()) << "the tree's own setting applies at every refresh";
}
