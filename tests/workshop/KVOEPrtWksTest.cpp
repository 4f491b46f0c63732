// The part workshop's toolbars and menu bar, as the UI-level switches stand when the frame asks for
// them, and the starters' headers; the part container's workshop with its five empty menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCmdStarter.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeader.h"
#include "KVOIWorkshop.h"
#include "KVOObject.h"
#include "KVOUILevelManager.h"

namespace {
using Level = KVOUILevelManager::Level;

// The part workshop as it is designed. A line ending in [SWITCH ...] is there only while each switch
// listed is on (!SWITCH: off). No header is made here, so no starter finds its own.
const char* const kPrtWks = R"(workshop PrtWks
  container MaterialPalette view (0, 1) customer MaterialPalette
    starter ApplyMaterial (no header) customer ApplyMaterial
  container MeskorPalette view (0, 1) customer MeskorPalette
    starter KVOZukMeasureBetween (no header) customer KVOZukMeasureBetween
    starter KVOZukMeasureItem (no header) customer KVOZukMeasureItem
    starter KVOZukSpaceInertia (no header) customer KVOZukSpaceInertia
  container UserSelectionFilter view (1, 0) customer UserSelectionFilter [RecordMode]
  container UserSelectionFilter view (-1, 0) customer UserSelectionFilter [!RecordMode]
    starter AcqFilterPoint -> USTHPoint (no header) customer PointElements
    starter AcqFilterCurve -> USTHCurve (no header) customer CurveElements
    starter AcqFilterSurface -> USTHSurface (no header) customer SurfaceElements
    starter AcqFilterVolume -> USTHVolume (no header) customer VolumeElements
    separator KVOCmdSeparator01
    starter AcqModeFeature -> USMHFeature (no header) customer FeatureElements
    starter AcqModeGeometry -> USMHGeometry (no header) customer GeometryElements
    separator KVOCmdSepFilter01Separator
    container EdgeBranchFilter customer EdgeBranchFilter
      starter AcqBranch -> USTHBranch (no header) customer BranchElements
      starter AcqC1Branch -> USTHC1Branch (no header) customer C1BranchElements
    separator KVOCmdSepFilter01Separator [GridFilter]
    starter WSupportPickable -> KVOZukGridFilterHdr (no header) customer WSupportPickable [GridFilter]
    separator KVOCmdSepFilter01Separator
    starter QuickSelect -> KVOZukQuickSelectHdr (no header) customer QuickSelect
  container SelectionSetPalette view (-1, 0) customer SelectionSetPalette
    starter Set1 -> SelectionSave (no header)
    starter Set2 -> SelectionLoad (no header)
    starter Set3 -> SelectionSetOwner (no header)
  menu bar
    container UlvaneMenu
      container EDIT
      container VIEW
      container INSERT
      container TOOLS
        separator KVOCmdSeparator4401Separator anchor CUSTOMIZE
        container Show anchor CUSTOMIZE
          starter Show1 -> SPoints (no header) anchor CUSTOMIZE
          starter Show2 -> SLines (no header) anchor CUSTOMIZE
          starter Show3 -> SCurves (no header) anchor CUSTOMIZE
          starter Show13 -> SSketchs (no header) anchor CUSTOMIZE
          starter Show4 -> SSurfaces (no header) anchor CUSTOMIZE
          starter Show5 -> SPlanes (no header) anchor CUSTOMIZE
          starter Show10 -> SVolumes (no header) anchor CUSTOMIZE
          starter Show14 -> SOpenBody (no header) anchor CUSTOMIZE
          starter Show15 -> SSolids (no header) anchor CUSTOMIZE
          starter Show16 -> SAxis (no header) anchor CUSTOMIZE
          separator KVOCmdSep4506Separator
          starter Show6 -> SAll (no header) anchor CUSTOMIZE
          starter Show7 -> SElements (no header) anchor CUSTOMIZE
          starter Show8 -> SExclusive (no header) anchor CUSTOMIZE
        container Hide anchor CUSTOMIZE
          starter Hide1 -> HPoints (no header) anchor CUSTOMIZE
          starter Hide2 -> HLines (no header) anchor CUSTOMIZE
          starter Hide3 -> HCurves (no header) anchor CUSTOMIZE
          starter Hide14 -> HSketchs (no header) anchor CUSTOMIZE
          starter Hide4 -> HSurfaces (no header) anchor CUSTOMIZE
          starter Hide5 -> HPlanes (no header) anchor CUSTOMIZE
          starter Hide10 -> HVolumes (no header) anchor CUSTOMIZE
          starter Hide17 -> HOpenBody (no header) anchor CUSTOMIZE
          starter Hide15 -> HSolids (no header) anchor CUSTOMIZE
          starter Hide16 -> HAxis (no header) anchor CUSTOMIZE
          separator KVOCmdSep4606Separator
          starter Hide6 -> HAll (no header) anchor CUSTOMIZE
          starter Hide7 -> HElements (no header) anchor CUSTOMIZE
          starter Hide8 -> HExclusive (no header) anchor CUSTOMIZE
        separator KVOCmdSeparator4700Separator anchor CUSTOMIZE
        container InWork anchor CUSTOMIZE
          starter Scan -> SetCurrentFeature (no header) anchor CUSTOMIZE
          starter CenterCurrent -> KVOZukCenterCurrentHdr (no header) anchor CUSTOMIZE
          starter ReframeOnCurrent -> KVOZukReframeOnCurrentHdr (no header) anchor CUSTOMIZE
        separator KVOCmdSeparator4900Separator anchor CUSTOMIZE
        starter SketchList -> KVOWoxSketchListHdr (no header) anchor CUSTOMIZE
        starter KeepAndErase -> KVOGofKeepAndEraseHdr (no header) anchor CUSTOMIZE [ZOLT_KEEP_CMD]
        container PartComparisonContainer anchor CUSTOMIZE [IRD_PART_COMPARISON]
          starter PartComp -> PartComparison (no header) anchor CUSTOMIZE [IRD_PART_COMPARISON]
          starter PartCompProto -> PartComparisonProto (no header) anchor CUSTOMIZE [IRD_PART_COMPARISON IRD_PART_COMPARISON_2_WINDOWS]
          starter SavePrtForComp -> SavePartForComparison (no header) anchor CUSTOMIZE [IRD_PART_COMPARISON]
      container WINDOW
)";

// Ties a switch's name, as the golden text spells it, to the level the manager knows it by.
struct Switch {
  const char* name;
  Level level;
};
// The position in this table is the bit that turns the switch on in the loops below: RecordMode is
// bit 0, IRD_PART_COMPARISON_2_WINDOWS bit 4. A switch named in the golden text must have its row
// here.
const Switch kSwitches[] = {{"RecordMode", Level::RecordMode},
                            {"GridFilter", Level::GridFilter},
                            {"ZOLT_KEEP_CMD", Level::ZOLT_KEEP_CMD},
                            {"IRD_PART_COMPARISON", Level::IRD_PART_COMPARISON},
                            {"IRD_PART_COMPARISON_2_WINDOWS", Level::IRD_PART_COMPARISON_2_WINDOWS}};
// Taken from the table, so a new row joins the loops by itself and doubles their rounds; five
// switches give 32.
constexpr int kSwitchCount = sizeof(kSwitches) / sizeof(kSwitches[0]);

bool IsOn(const std::string& name) {
  for (const Switch& s : kSwitches)
    if (name == s.name) return KVOUILevelManager::IsActive(s.level);
  // A misspelt condition is reported as a failure. Returning false alone would quietly drop the
  // line, or keep it when the name is negated.
  ADD_FAILURE() << "no switch " << name;
  return false;
}

// The lines of the golden text that stand while the switches are as they are now.
std::string Expected(const char* golden) {
  std::istringstream in(golden);
  std::string out, line;
  while (std::getline(in, line)) {
    // Conditions are looked for at the end of the line, and only if it closes with a bracket, so
    // other lines pass through untouched.
    const size_t open = line.rfind(" [");
    if (open != std::string::npos && line.back() == ']') {
      // Takes the text between the brackets. For "x [A !B]" the size is 8 and open is 1, so four
      // characters from index 3 give "A !B".
      std::istringstream conditions(line.substr(open + 2, line.size() - open - 3));
      // Cuts the conditions together with the space before them; the dump knows nothing of them,
      // and a trailing blank would break the comparison.
      line.resize(open);
      bool shown = true;
      // All conditions must hold, so PartCompProto needs both comparison switches. Once one fails,
      // the names after it are no longer looked up.
      for (std::string c; conditions >> c;) shown = shown && (c[0] == '!' ? !IsOn(c.substr(1)) : IsOn(c));
      if (!shown) continue;
    }
    // getline removed the line end, so it is put back; the result must match the dump to the last
    // character.
    out += line + '\n';
  }
  return out;
}

std::string Dump(const KVOCmdAccess* first) {
  std::ostringstream out;
  KVOCmdAccess::Dump(first, out);
  return out.str();
}

// Visits a node before what hangs below it, then moves on to its sibling. Depth is handled by
// recursion and siblings by the loop; a null start visits nothing.
void Walk(const KVOCmdAccess* first, const std::function<void(const KVOCmdAccess*)>& visit) {
  for (const KVOCmdAccess* node = first; node; node = node->GetNext()) {
    visit(node);
    if (auto* container = dynamic_cast<const KVOCmdContainer*>(node)) Walk(container->GetChild(), visit);
    // Tested apart from the container cast and not as its alternative, so a node that is both has
    // its children and its menu walked. Nodes missed here would escape the persistence and header
    // checks.
    if (auto* workbench = dynamic_cast<const KVOCmdWorkbench*>(node)) Walk(workbench->GetMenu(), visit);
  }
}

// The frame's KVOIWorkshop of a late type.
KVOIWorkshop_var WorkshopOf(const char* lateType) {
  // The object is made from nothing but the type's name, so that string alone decides which
  // workshop answers. Callers check the handle before using it.
  KVOBaseUnknown_var named(new KVOObject(lateType));
  return KVOIWorkshop_var(named);
}

// Owns one reference to the root and gives it back at the end of the scope, even when a failed
// assertion leaves the test early. The root may be null, either from a failed creation or because
// a test released it by hand.
struct Tree {
  explicit Tree(KVOCmdWorkshop* made) : root(made) {}
  ~Tree() {
    if (root) root->Release();
  }
  // Two copies would each release the same root.
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  KVOCmdWorkshop* root;
};

struct PrtWksTest : ::testing::Test {
  // The switches are static and outlive the fixture, so whatever a test turned on is reset here.
  ~PrtWksTest() override { KVOUILevelManager::Reset(); }
  // Declared ahead of the workshop so that the application stands before the workshop is looked up
  // and is destroyed after it.
  KVOApplication app;
  KVOIWorkshop_var workshop = WorkshopOf("PrtWks");
};
}  // namespace

TEST_F(PrtWksTest, EachCombinationOfTheSwitchesGivesItsTree) {
  ASSERT_TRUE(workshop);
  // Each value of on is one combination, its bits read against the table: 5 has bits 0 and 2 set,
  // which means RecordMode and ZOLT_KEEP_CMD. The shift binds tighter than the &, so each test
  // below reads on & (1 << i).
  for (int on = 0; on < 1 << kSwitchCount; ++on) {
    std::string combination;
    for (int i = 0; i < kSwitchCount; ++i) {
      // Sets every switch, the ones that are off too, so nothing carries over from the round
      // before.
      KVOUILevelManager::SetActive(kSwitches[i].level, on & 1 << i);
      if (on & 1 << i) combination += std::string(" ") + kSwitches[i].name;
    }
    SCOPED_TRACE("switches on:" + combination);
    // The switches must be in place before this call, and must not change before Expected reads
    // them again for the comparison.
    Tree tree(workshop->CreateWorkshop());
    ASSERT_NE(nullptr, tree.root);
    EXPECT_EQ(Expected(kPrtWks), Dump(tree.root));
    Walk(tree.root,
         [](const KVOCmdAccess* node) { EXPECT_EQ(1, node->GetPersistence()) << node->GetName().str(); });
  }
}

TEST_F(PrtWksTest, EveryCallBuildsATreeOfItsOwnAsTheSwitchesStandThen) {
  Tree first(workshop->CreateWorkshop());
  KVOUILevelManager::SetActive(Level::IRD_PART_COMPARISON, true);
  Tree second(workshop->CreateWorkshop());
  ASSERT_NE(first.root, second.root);
  // Taken while the comparison switch is on, so it describes the second tree and not the first,
  // which was built before the change.
  const std::string withComparison = Expected(kPrtWks);
  first.root->Release();
  // Cleared after the release by hand, otherwise the destructor of Tree would release the same
  // root again.
  first.root = nullptr;
  EXPECT_EQ(withComparison, Dump(second.root)) << "the second tree outlives the first";
  // Guards the test itself: if the golden text lost its comparison lines, the match above would no
  // longer show that the switch had any effect.
  EXPECT_NE(std::string::npos, withComparison.find("PartComparisonContainer"));
}

// Other libraries look these interfaces up by name.
TEST_F(PrtWksTest, ConfigurationsAndAddInsExtendEachWorkshopThroughInterfacesOfItsOwn) {
  struct Case {
    const char *lateType, *configuration, *addin;
  };
  const Case cases[] = {{"PrtWks", "KVOIPrtWksConfiguration", "KVOIPrtWksAddin"},
                        {"KVOPartWks", "KVOIKVOPartWksConfiguration", "KVOIKVOPartWksAddin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    // The expected names follow one pattern, KVOI, then the late type, then the ending. The type
    // is kept whole, so KVOPartWks gives KVOIKVOPartWksConfiguration with KVO in it twice.
    KVOIWorkshop_var named = WorkshopOf(c.lateType);
    ASSERT_TRUE(named);
    EXPECT_EQ(c.configuration, std::string(named->GetConfigurationInterfaceName()));
    EXPECT_EQ(c.addin, std::string(named->GetAddinInterfaceName()));
  }
}

// What the frame does with a workshop it loads: asks for its headers, then for its tree.
struct WorkshopLoadTest : PrtWksTest {
  // Belongs to the derived fixture, so it is made after the application and let go before the
  // switches are reset.
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
};

TEST_F(WorkshopLoadTest, ThePartContainersWorkshopOffersTheFiveMenusAndMakesNoHeaderHoweverOftenAsked) {
  // Counted before the load, so a header made while the frame loads the workshop would be noticed
  // as well as one made by the direct calls below.
  const size_t before = KVOCommandHeader::GetHeaders().size();
  ASSERT_EQ(S_OK, frame->LoadWorkshop("KVOPartWks"));
  EXPECT_EQ(
      "workshop KVOPartWks\n"
      "  menu bar\n"
      "    container UlvaneMenu\n"
      "      container EDIT\n"
      "      container VIEW\n"
      "      container INSERT\n"
      "      container TOOLS\n"
      "      container WINDOW\n",
      Dump(frame->GetWorkshop()));
  Walk(frame->GetWorkshop(), [](const KVOCmdAccess* node) { EXPECT_EQ(1, node->GetPersistence()); });
  KVOIWorkshop_var container = WorkshopOf("KVOPartWks");
  container->CreateCommands();
  // The second call shows that asking again adds nothing either.
  container->CreateCommands();
  EXPECT_EQ(before, KVOCommandHeader::GetHeaders().size());
}

// The table's switches and the tree's go together: whichever stand, each starter finds a header the
// part's table just made, but the three selection-set starters, whose headers the frame brings.
TEST_F(WorkshopLoadTest, EveryStarterRunsAHeaderOfThePartsTableButTheThreeTheFrameBrings) {
  const std::set<std::string> frames{"SelectionSave", "SelectionLoad", "SelectionSetOwner"};
  for (int on = 0; on < 1 << kSwitchCount; ++on) {
    for (int i = 0; i < kSwitchCount; ++i) KVOUILevelManager::SetActive(kSwitches[i].level, on & 1 << i);
    SCOPED_TRACE("switches " + std::to_string(on));
    // A copy, not a reference, because the list is about to grow. It is taken afresh in each round
    // so that headers still standing from earlier rounds do not count as made by this one.
    const std::vector<KVOCommandHeader*> before = KVOCommandHeader::GetHeaders();
    // Comes before the tree, so that the headers exist when the starters look for them.
    workshop->CreateCommands();
    std::set<KVOCommandHeader*> made;
    for (KVOCommandHeader* header : KVOCommandHeader::GetHeaders())
      if (std::find(before.begin(), before.end(), header) == before.end()) made.insert(header);
    // Collects commands instead of failing at once, because three of them are expected to find
    // nothing.
    std::set<std::string> unresolved;
    Tree tree(workshop->CreateWorkshop());
    Walk(tree.root, [&](const KVOCmdAccess* node) {
      auto* starter = dynamic_cast<const KVOCmdStarter*>(node);
      if (!starter) return;
      KVOCommandHeader* header = starter->GetHeader(1);
      if (!header) unresolved.insert(starter->GetCommand().str());
      // A missing header passes here, as it is already noted in the set. What fails is a header
      // found but not made in this round, since an older one of the same name would hide a gap in
      // the table.
      EXPECT_TRUE(!header || made.count(header))
          << starter->GetName().str() << " runs a header made elsewhere";
    });
    // The sets must be equal, so the check works both ways: a further starter without a header
    // fails, and so does one of the three if it suddenly finds one.
    EXPECT_EQ(frames, unresolved);
  }
}
