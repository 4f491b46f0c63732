/*
 * Builds the command headers and the toolbar and menu tree of a workshop from constant data.
 * CreateCommands leaves the headers to a separate table class, and CreateWorkshop hands the static
 * table kTree to the tree builder. The two sides meet only through text: a starter row names its
 * command header by identifier, so an identifier changed on one side has to change on the other.
 * Switches and views stand in the table as function pointers, not as values, so the table itself
 * holds nothing that depends on the session. The remaining methods give the class names of the
 * configuration and add-in interfaces.
 */
#include "KVOEPrtWks.h"

#include "KVOIPrtWksAddin.h"
#include "KVOIPrtWksConfiguration.h"
#include "KVOPrtWksHeaderTable.h"
#include "KVOUILevelManager.h"
#include "KVOWorkshopTreeBuilder.h"

KVO_IMPLEMENT_EXTENSION(KVOEPrtWks, DataExtension, KVOIWorkshop, "PrtWks")
KVO_BOA(KVOIWorkshop, KVOEPrtWks)

KVOEPrtWks::KVOEPrtWks() = default;
KVOEPrtWks::~KVOEPrtWks() = default;

void KVOEPrtWks::CreateCommands() {
  KVOPrtWksHeaderTable::CreateHeaders();
}

namespace {
using Node = KVOWorkshopTreeBuilder::Node;
using Kind = KVOWorkshopTreeBuilder::Kind;
// Used at several depths: a palette at depth 1, a menu such as EDIT or the nested EdgeBranchFilter
// at depth 2, a submenu such as Show at depth 3.
constexpr Kind kBox = Kind::Container;
constexpr Kind kBar = Kind::MenuBar;
// Each starter row fills the header column. The row's own name may differ from the header's:
// AcqFilterPoint names the header USTHPoint.
constexpr Kind kGo = Kind::Starter;
// Separator rows name no header but may carry a level. The one before WSupportPickable has the
// same GridFilter switch as that item, so the two come and go together and no doubled separator is
// left before QuickSelect.
constexpr Kind kSep = Kind::Separator;
// Menu items join the frame's menus at this anchor.
const char* const kCustomize = "CUSTOMIZE";

// Shared by MaterialPalette and MeskorPalette, so a change here alters both.
std::pair<int, int> PaletteView() {
  return {0, 1};
}
// The same pair that SelectionFilterView answers outside record mode.
std::pair<int, int> SelectionSetView() {
  return {-1, 0};
}
// Asks the switch at each call: {1, 0} in record mode, {-1, 0} otherwise. A plain pair in the
// static table would freeze the answer when the library loads.
std::pair<int, int> SelectionFilterView() {
  return KVOUILevelManager::RecordMode() ? std::pair{1, 0} : std::pair{-1, 0};
}

// Depth, kind, name, customer name, anchor name, header, level, view.
const Node kTree[] = {
    {1, kBox, "MaterialPalette", "MaterialPalette", nullptr, nullptr, nullptr, &PaletteView},
    {2, kGo, "ApplyMaterial", "ApplyMaterial", nullptr, "ApplyMaterial"},
    {1, kBox, "MeskorPalette", "MeskorPalette", nullptr, nullptr, nullptr, &PaletteView},
    {2, kGo, "KVOZukMeasureBetween", "KVOZukMeasureBetween", nullptr, "KVOZukMeasureBetween"},
    {2, kGo, "KVOZukMeasureItem", "KVOZukMeasureItem", nullptr, "KVOZukMeasureItem"},
    {2, kGo, "KVOZukSpaceInertia", "KVOZukSpaceInertia", nullptr, "KVOZukSpaceInertia"},
    {1, kBox, "UserSelectionFilter", "UserSelectionFilter", nullptr, nullptr, nullptr, &SelectionFilterView},
    {2, kGo, "AcqFilterPoint", "PointElements", nullptr, "USTHPoint"},
    {2, kGo, "AcqFilterCurve", "CurveElements", nullptr, "USTHCurve"},
    {2, kGo, "AcqFilterSurface", "SurfaceElements", nullptr, "USTHSurface"},
    {2, kGo, "AcqFilterVolume", "VolumeElements", nullptr, "USTHVolume"},
    {2, kSep, "KVOCmdSeparator01"},
    {2, kGo, "AcqModeFeature", "FeatureElements", nullptr, "USMHFeature"},
    {2, kGo, "AcqModeGeometry", "GeometryElements", nullptr, "USMHGeometry"},
    {2, kSep, "KVOCmdSepFilter01Separator"},
    {2, kBox, "EdgeBranchFilter", "EdgeBranchFilter"},
    {3, kGo, "AcqBranch", "BranchElements", nullptr, "USTHBranch"},
    {3, kGo, "AcqC1Branch", "C1BranchElements", nullptr, "USTHC1Branch"},
    {2, kSep, "KVOCmdSepFilter01Separator", nullptr, nullptr, nullptr, &KVOUILevelManager::GridFilter},
    {2, kGo, "WSupportPickable", "WSupportPickable", nullptr, "KVOZukGridFilterHdr",
     &KVOUILevelManager::GridFilter},
    {2, kSep, "KVOCmdSepFilter01Separator"},
    {2, kGo, "QuickSelect", "QuickSelect", nullptr, "KVOZukQuickSelectHdr"},
    {1, kBox, "SelectionSetPalette", "SelectionSetPalette", nullptr, nullptr, nullptr, &SelectionSetView},
    // The frame brings these three headers, not the part's table.
    {2, kGo, "Set1", nullptr, nullptr, "SelectionSave"},
    {2, kGo, "Set2", nullptr, nullptr, "SelectionLoad"},
    {2, kGo, "Set3", nullptr, nullptr, "SelectionSetOwner"},
    {1, kBar, "UlvaneMenu"},
    {2, kBox, "EDIT"},
    {2, kBox, "VIEW"},
    {2, kBox, "INSERT"},
    {2, kBox, "TOOLS"},
    {3, kSep, "KVOCmdSeparator4401Separator", nullptr, kCustomize},
    {3, kBox, "Show", nullptr, kCustomize},
    {4, kGo, "Show1", nullptr, kCustomize, "SPoints"},
    {4, kGo, "Show2", nullptr, kCustomize, "SLines"},
    {4, kGo, "Show3", nullptr, kCustomize, "SCurves"},
    {4, kGo, "Show13", nullptr, kCustomize, "SSketchs"},
    {4, kGo, "Show4", nullptr, kCustomize, "SSurfaces"},
    {4, kGo, "Show5", nullptr, kCustomize, "SPlanes"},
    {4, kGo, "Show10", nullptr, kCustomize, "SVolumes"},
    {4, kGo, "Show14", nullptr, kCustomize, "SOpenBody"},
    {4, kGo, "Show15", nullptr, kCustomize, "SSolids"},
    {4, kGo, "Show16", nullptr, kCustomize, "SAxis"},
    {4, kSep, "KVOCmdSep4506Separator"},
    {4, kGo, "Show6", nullptr, kCustomize, "SAll"},
    {4, kGo, "Show7", nullptr, kCustomize, "SElements"},
    {4, kGo, "Show8", nullptr, kCustomize, "SExclusive"},
    {3, kBox, "Hide", nullptr, kCustomize},
    {4, kGo, "Hide1", nullptr, kCustomize, "HPoints"},
    {4, kGo, "Hide2", nullptr, kCustomize, "HLines"},
    {4, kGo, "Hide3", nullptr, kCustomize, "HCurves"},
    {4, kGo, "Hide14", nullptr, kCustomize, "HSketchs"},
    {4, kGo, "Hide4", nullptr, kCustomize, "HSurfaces"},
    {4, kGo, "Hide5", nullptr, kCustomize, "HPlanes"},
    {4, kGo, "Hide10", nullptr, kCustomize, "HVolumes"},
    {4, kGo, "Hide17", nullptr, kCustomize, "HOpenBody"},
    {4, kGo, "Hide15", nullptr, kCustomize, "HSolids"},
    {4, kGo, "Hide16", nullptr, kCustomize, "HAxis"},
    {4, kSep, "KVOCmdSep4606Separator"},
    {4, kGo, "Hide6", nullptr, kCustomize, "HAll"},
    {4, kGo, "Hide7", nullptr, kCustomize, "HElements"},
    {4, kGo, "Hide8", nullptr, kCustomize, "HExclusive"},
    {3, kSep, "KVOCmdSeparator4700Separator", nullptr, kCustomize},
    {3, kBox, "InWork", nullptr, kCustomize},
    {4, kGo, "Scan", nullptr, kCustomize, "SetCurrentFeature"},
    {4, kGo, "CenterCurrent", nullptr, kCustomize, "KVOZukCenterCurrentHdr"},
    {4, kGo, "ReframeOnCurrent", nullptr, kCustomize, "KVOZukReframeOnCurrentHdr"},
    {3, kSep, "KVOCmdSeparator4900Separator", nullptr, kCustomize},
    {3, kGo, "SketchList", nullptr, kCustomize, "KVOWoxSketchListHdr"},
    {3, kGo, "KeepAndErase", nullptr, kCustomize, "KVOGofKeepAndEraseHdr", &KVOUILevelManager::ZOLT_KEEP_CMD},
    {3, kBox, "PartComparisonContainer", nullptr, kCustomize, nullptr,
     &KVOUILevelManager::IRD_PART_COMPARISON},
    {4, kGo, "PartComp", nullptr, kCustomize, "PartComparison"},
    {4, kGo, "PartCompProto", nullptr, kCustomize, "PartComparisonProto",
     &KVOUILevelManager::IRD_PART_COMPARISON_2_WINDOWS},
    {4, kGo, "SavePrtForComp", nullptr, kCustomize, "SavePartForComparison"},
    {2, kBox, "WINDOW"},
};
}  // namespace

// The table is constant and can be built from again; what may differ between two calls is what the
// level and view functions answer.
KVOCmdWorkshop* KVOEPrtWks::CreateWorkshop() {
  // The rows form a tree in preorder: a row belongs to the nearest earlier row that is one level
  // shallower. Show1 at depth 4 lies in Show at depth 3, which lies in TOOLS at depth 2, in
  // UlvaneMenu at depth 1; WINDOW, at depth 2 again, is back on the menu bar. Moving a row can
  // therefore give it another parent, and a container has to move together with its deeper rows.
  // Rows below TOOLS carry the kCustomize anchor, while the five menu rows themselves carry none.
  return KVOWorkshopTreeBuilder::Build("PrtWks", kTree);
}

// Asked of the interface class instead of written out as text, so the answer follows that class if
// its name changes.
const char* KVOEPrtWks::GetConfigurationInterfaceName() {
  return KVOIPrtWksConfiguration::ClassName();
}

const char* KVOEPrtWks::GetAddinInterfaceName() {
  return KVOIPrtWksAddin::ClassName();
}
