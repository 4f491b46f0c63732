/*
 * Builds the command headers of the part workshop from one constant table. A compile-time check
 * rejects malformed rows and repeated identifiers, so the run-time code reads the rows without
 * testing them again. CreateHeaders walks the table in order, leaves out rows whose switch is off,
 * fetches the row's argument object, has Make construct the header class the row asks for and
 * Apply set its options. The argument objects are function-local statics, shared between headers
 * and with DescribeArgument, which recognises an argument by its address and turns it into text.
 */
#include "KVOPrtWksHeaderTable.h"

#include <map>
#include <new>
#include <sstream>

#include "KVOAfrSelectionModeHeader.h"
#include "KVOAfrSelectionTypeHeader.h"
#include "KVOCCPEditHeader.h"
#include "KVOIBreak.h"
#include "KVOIIsolate.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIParentChildrenList.h"
#include "KVOIPartReplaceAggregate.h"
#include "KVOIPartReplaceInverse2.h"
#include "KVOMcoDeleteArgument.h"
#include "KVOMcoReplaceArgument.h"
#include "KVOMechHeaderCurrentTool.h"
#include "KVOParentChildArgument.h"
#include "KVOPrtBidonHeaderCSOInterface.h"
#include "KVOPrtCSOHeader.h"
#include "KVOPrtConstraintHeader.h"
#include "KVOPrtDefaultHeader.h"
#include "KVOPrtEditComponentHeader.h"
#include "KVOPrtHeaderCSOInterface.h"
#include "KVOQXUpdateHeader.h"
#include "KVOUILevelManager.h"
#include "KVOWoxFilter.h"
#include "KVOZukCheckHeader.h"

namespace {
using L = KVOUILevelManager::Level;
// Means "no switch" in the guard and nested columns. It is itself a Level, so both columns keep
// one type, and CreateHeaders compares with it before each question, so it never reaches IsActive.
constexpr L kUnguarded = L::LevelCount;

// Names the object a row hands to its command. The table can hold only this tag because the
// objects are made at run time; ArgumentOf turns the tag into an address. A new kind needs a case
// there, or the command gets null, and a comparison in DescribeArgument, or its text is "unknown".
enum class ArgumentKind {
  None,
  Text,
  DeleteArgument,
  DeleteNotUsedArgument,
  ReplaceArgument,
  ParentChildArgument,
  ParentChildrenIdentifier
};
// Text is set for ArgumentKind::Text and null for the other kinds; Valid enforces both directions.
struct Argument {
  ArgumentKind kind;
  const char* text = nullptr;
};
// The literal becomes a shared KVOString in SharedText. Text("NULL") therefore passes a real
// object holding those four letters, which differs from kNoArgument, where the command gets a null
// pointer.
constexpr Argument Text(const char* text) {
  return {ArgumentKind::Text, text};
}
// These constants carry a tag and no object, which keeps kRows a constant expression. The object
// behind a tag is constructed when the first row using it passes its switches.
constexpr Argument kNoArgument{ArgumentKind::None};
constexpr Argument kDeleteArgument{ArgumentKind::DeleteArgument};
constexpr Argument kDeleteNotUsedArgument{ArgumentKind::DeleteNotUsedArgument};
constexpr Argument kReplaceArgument{ArgumentKind::ReplaceArgument};
constexpr Argument kParentChildArgument{ArgumentKind::ParentChildArgument};
constexpr Argument kParentChildrenIdentifier{ArgumentKind::ParentChildrenIdentifier};

// Selects the constructor in Make and, through Valid, the columns a row must fill. Valid treats a
// new kind as a command that needs both a library and a class name unless it is excluded there.
// Without a case in Make, such a row would produce null and CreateHeaders would pass over it
// silently.
enum class Kind {
  Update,
  Default,
  ByInterface,
  ByInterfaceDirect,
  ByFilter,
  Constraint,
  Bidon,
  EditComponent,
  CurrentBody,
  Check,
  Plain,
  Delete,
  SelectionMode,
  SelectionType
};
// The interface a selection header tests; KVOBaseUnknown by its interface identifier or by the
// platform's class constant.
enum class Tested { None, BaseUnknown, BaseUnknownConstant, KVOIMechanicalFeature };
// Picks one of the two filters that CreateHeaders fills before its loop and hands to Make. It must
// be set for Kind::ByFilter and left at None for the other kinds.
enum class Filter { None, Isolate, ParentChildren };
// The class a row builds, with the one value it takes: the initial state, the multi-selection flag, the
// constraint mode, the check type, the copy/paste mode or the selection mode.
struct Header {
  // Only the kind is compulsory. {Kind::Default, 1} leaves tested and filter at None, while a
  // filter row has to write Tested::None explicitly to reach the fourth place, as the "Isolate"
  // row does.
  Kind kind;
  // Make passes this on as a plain int, so its meaning changes with the kind: 1 is the state of a
  // default header, the selection mode of "USMHGeometry" and the check type of
  // "KVOTrevelInsertMode". Kinds whose constructor takes no such value, like EditComponent, leave
  // it at 0.
  int value = 0;
  Tested tested = Tested::None;
  Filter filter = Filter::None;
};

// Applied once the header is built. Kinds 8 and 16 are the explicit calls: the default, selection and
// check headers turn them on themselves.
enum Setting : unsigned {
  // The enumerators are single bits, so a row can combine them: Hidden | Contexts is 3 and
  // Contexts | ArgumentAfter is 34. A new setting needs the next free power of two.
  Hidden = 1,
  // Turns on both ContextKind8 and ContextKind16 in Apply. Those kinds are unrelated to the bits 8
  // and 16 of this enumeration, which stand for the authorization level and the mode cursor.
  Contexts = 2,
  NotRepeatable = 4,
  AuthorizationLevel2 = 8,
  // Valid allows this bit on selection-mode rows only, since Apply sets the cursor through a cast
  // to that header class.
  ModeCursor = 16,
  // Built without its argument, which it is given afterwards.
  ArgumentAfter = 32
};

// An aggregate filled by position. A row may stop after any column from the header on, and the
// rest take their defaults. To reach a later column the ones before it must be written out, which
// is why the selection-type rows spell out kUnguarded twice before their type names.
struct Row {
  // Must be non-empty and unique in the table, with "EditParmFeature" as the one exception.
  // FirstBadRow checks this at compile time.
  const char* id;
  // Null exactly for the CurrentBody and Check kinds, whose headers are constructed from the
  // identifier without a library or command class.
  const char* library;
  // Null for the same kinds as the library and also for the two selection kinds, which name a
  // library but no class.
  const char* className;
  Argument argument;
  Header header;
  unsigned settings = 0;
  // The switch the row is built under; consecutive rows of one switch are one group, asked once.
  L guard = kUnguarded;
  // A second switch asked inside the group, for this row alone.
  L nested = kUnguarded;
  // The type names of a selection-type header per selection mode, separated by spaces; null for none.
  const char* types[3] = {};
};

// Headers are created in this order, so moving a row changes the creation order. It can also split
// a switch group: the three IRD_PART_COMPARISON rows stand together and cost one question, whereas
// CustomerConversion guards two rows far apart and is asked twice. The table is constexpr so that
// the assertion below it can read it.
constexpr Row kRows[] = {
    {"UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom", Text("PartUpdate"), {Kind::Update, 1}, Contexts},
    {"UpdateCSOHeader", "KVOHalvorn", "KVOPrtUpdateCom", Text("FeatureUpdate"), {Kind::Default, 1}},
    {"UpdateLink", "KVOZukCommands", "KVOUpdateLinkCom", kNoArgument, {Kind::Default, 1}},
    {"UpdateAllLink", "KVOZukCommands", "KVOUpdateAllLinkCom", Text("NULL"), {Kind::Default, 1}},
    {"SetCurrentFeatureCSO",
     "KVOZukCommands",
     "KVOPrtSetFeat",
     Text("Quick"),
     {Kind::ByInterface, 0, Tested::BaseUnknown}},
    {"SetCurrentFeature", "KVOZukCommands", "KVOPrtSetFeat", kNoArgument, {Kind::Default, 1}},
    {"PrtInactive", "KVOHalvorn", "KVOPrtActiveDlg", Text("Inactive"), {Kind::Default, 1}},
    {"PrtActive", "KVOHalvorn", "KVOPrtActiveDlg", Text("Active"), {Kind::Default, 1}},
    {"PrtInactiveComponents", "KVOHalvorn", "KVOPrtActiveDlg", Text("Inactive"), {Kind::Default, 1}},
    {"PrtActiveComponents", "KVOHalvorn", "KVOPrtActiveDlg", Text("Active"), {Kind::Default, 1}},
    {"PrtSwapActive", "KVOHalvorn", "KVOPrtActiveDlg", kNoArgument, {Kind::Default, 1}},
    {"PrtResetProp", "KVOHalvorn", "KVOComResetPrtProperties", kNoArgument, {Kind::Default, 1}},
    {"ZukChangePartBody", "KVOZukCommands", "KVOZukChangePartBodyCom", kNoArgument, {Kind::Default, 1}},
    {"ZukViews", "KVOZukCommands", "KVOZukViewsCom", kNoArgument, {Kind::Default, 1}},
    {"ZukAddView", "KVOZukCommands", "KVOZukViewAddCom", kNoArgument, {Kind::Default, 1}},
    {"Delete",
     "KVOMechanicalCommands",
     "KVOMcoDeleteCommand",
     kDeleteArgument,
     {Kind::Delete, 4},
     Contexts | ArgumentAfter},
    {"DeleteNotUsed",
     "KVOMechanicalCommands",
     "KVOMcoDeleteCommand",
     kDeleteNotUsedArgument,
     {Kind::Default, 1},
     ArgumentAfter},
    {"KVOGofKeepAndEraseHdr",
     "KVOMechanicalCommands",
     "KVOZukKeepCmd",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::ZOLT_KEEP_CMD,
     kUnguarded},
    {"EditFormula", "KVOLiteralsEditor", "KVOKweFormulaEditorCmd", kNoArgument, {Kind::Default, 1}},
    {"LockCstParam", "KVOLiteralsEditor", "KVOLieParamLockCmd", Text("Lock"), {Kind::Default, 1}, Hidden},
    {"UnLockCstParam", "KVOLiteralsEditor", "KVOLieParamLockCmd", Text("UnLock"), {Kind::Default, 1}, Hidden},
    {"RenameParm", "KVOLiteralsEditor", "KVOCkeRenameCmd", kNoArgument, {Kind::Default, 1}},
    {"CalculatorHeader", "KVOLiteralsEditor", "KVOParamEditorCmd", Text("PartContext"), {Kind::Default, 1}},
    {"EditEquivalentDimensions",
     "KVOLiteralsEditor",
     "KVOEquivalentDimensionsCmd",
     Text("EquivalentDimensions"),
     {Kind::Default, 1},
     Hidden},
    {"ChangeCstWithLeader",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("Leader"),
     {Kind::Default, 1},
     Hidden},
    {"ChangeCstNoLeader",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("NoLeader"),
     {Kind::Default, 1},
     Hidden},
    {"Value_Display", "ZOLTDimVisu", "KVOComChangeDisplayCst", Text("Value"), {Kind::Default, 1}, Hidden},
    {"Name_Display", "ZOLTDimVisu", "KVOComChangeDisplayCst", Text("Name"), {Kind::Default, 1}, Hidden},
    {"Value_Name_Display",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("ValueName"),
     {Kind::Default, 1},
     Hidden},
    {"Value_Name_Formula_Display",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("Formula"),
     {Kind::Default, 1},
     Hidden},
    {"AddCstPermanentDisplay",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("AddDisplay"),
     {Kind::Default, 1},
     Hidden},
    {"RemoveCstPermanentDisplay",
     "ZOLTDimVisu",
     "KVOComChangeDisplayCst",
     Text("RemoveDisplay"),
     {Kind::Default, 1},
     Hidden},
    {"Isolate",
     "KVOZukCommands",
     "KVOZOLTIsolateCom",
     Text("Isolate"),
     {Kind::ByFilter, 1, Tested::None, Filter::Isolate}},
    {"ReorderFeature",
     "KVOZukCommands",
     "KVOReorderCom",
     kNoArgument,
     {Kind::ByInterface, 1, Tested::BaseUnknown}},
    {"KVOZukReorderChildrenHdr",
     "KVOZukCommands",
     "KVOZukReorderChildrenCmd",
     kNoArgument,
     {Kind::ByInterface, 0, Tested::BaseUnknownConstant}},
    {"EditParmFeature",
     "KVOHalvorn",
     "KVOEditParmCom",
     kNoArgument,
     {Kind::ByInterfaceDirect, 0, Tested::KVOIMechanicalFeature}},
    {"EditParmFeature", "KVOHalvorn", "KVOEditParmCom", kNoArgument, {Kind::Bidon, 1}, Contexts},
    {"EditComponent", "KVOHalvorn", "KVOPrtCmdEditComponent", kNoArgument, {Kind::EditComponent}, Contexts},
    {"NormalViewHeader", "ORVIXApplicationFrame", "KVONormalViewCmd", kNoArgument, {Kind::Default, 1}},
    {"EditParm", "KVOHalvorn", "KVOEditParmCom", kNoArgument, {Kind::Plain, 1}, Contexts},
    {"ParentChildren",
     "KVOZukCommands",
     "KVOParentChildGraph",
     kParentChildrenIdentifier,
     {Kind::ByFilter, 0, Tested::None, Filter::ParentChildren}},
    {"SharedParentChildren",
     "KVOZukCommands",
     "KVOParentChildrenGraph",
     kParentChildArgument,
     {Kind::ByFilter, 0, Tested::None, Filter::ParentChildren},
     Hidden | ArgumentAfter},
    {"UdfFamilyDebug", "KVOUdfCommands", "KVOUdfFeatureDebugFamily", kNoArgument, {Kind::Default, 1}, Hidden},
    {"DefineFeature", "KVOZukCommands", "KVOPrtDefFeat", Text("PRTTool"), {Kind::Default, 1}},
    {"KVOInsertBody", "KVOZukCommands", "KVOZukHYXToolInsert", Text("PRTTool"), {Kind::Default, 1}},
    {"KVOCreateHYXBody", "KVOZukCommands", "KVOPrtDefFeat", Text("HYXTool"), {Kind::Default, 1}},
    {"KVOInsertHYXBody", "KVOZukCommands", "KVOZukHYXToolInsert", Text("HYXTool"), {Kind::Default, 1}},
    {"KVOZukConvertToOpenBody",
     "KVOZukPartEditor",
     "KVOZukConvertHYXTool",
     Text("HYXTool"),
     {Kind::Default, 1}},
    {"KVOCreateShapeBody", "KVOZukCommands", "KVOPrtDefFeat", Text("ShapeBody"), {Kind::Default, 1}},
    {"KVOInsertShapeBody", "KVOZukCommands", "KVOZukHYXToolInsert", Text("ShapeBody"), {Kind::Default, 1}},
    {"KVOZukConvertToShapeBody",
     "KVOZukPartEditor",
     "KVOZukConvertHYXTool",
     Text("ShapeBody"),
     {Kind::ByInterface, 0, Tested::BaseUnknown},
     0,
     L::CustomerConversion,
     kUnguarded},
    {"KVOZukEditShapeBody", "KVOUdfCommands", "KVOUdfEditBody", kNoArgument, {Kind::Default, 1}, Hidden},
    {"KVOMechCurrentTool",
     nullptr,
     nullptr,
     kNoArgument,
     {Kind::CurrentBody},
     Contexts | AuthorizationLevel2},
    {"KVOTrevelChangeBody", "KVOZukCommands", "KVOZukChangeBody", kNoArgument, {Kind::Default, 1}},
    {"KVOTrevelAutoSortBody",
     "KVOZukCommands",
     "KVOZukAutoSortBody",
     kNoArgument,
     {Kind::Default, 1},
     Hidden},
    {"KVOTrevelRemoveBody", "KVOZukCommands", "KVOZukRemoveBody", kNoArgument, {Kind::Default, 1}, Hidden},
    {"KVOTrevelDatumMode", nullptr, nullptr, kNoArgument, {Kind::Check, 0}},
    {"KVOOnlyCurrentSolidMode", nullptr, nullptr, kNoArgument, {Kind::Check, 5}},
    {"KVOOnlyCurrentBodyMode", nullptr, nullptr, kNoArgument, {Kind::Check, 6}},
    {"KVOFutureGeometryMode", nullptr, nullptr, kNoArgument, {Kind::Check, 7}},
    {"SelectNotDrawnGeo",
     nullptr,
     nullptr,
     kNoArgument,
     {Kind::Check, 8},
     0,
     L::IRD_SELECT_SETTING,
     kUnguarded},
    {"SelectFutureGeo",
     nullptr,
     nullptr,
     kNoArgument,
     {Kind::Check, 9},
     0,
     L::IRD_SELECT_SETTING,
     kUnguarded},
    {"SelectAggregatedGeo",
     nullptr,
     nullptr,
     kNoArgument,
     {Kind::Check, 10},
     0,
     L::IRD_SELECT_SETTING,
     kUnguarded},
    {"KVOZukGridFilterHdr", nullptr, nullptr, kNoArgument, {Kind::Check, 11}, 0, L::GridFilter, kUnguarded},
    {"KVOZukSwitchUpdateModeHdr", nullptr, nullptr, kNoArgument, {Kind::Check, 13}},
    {"KVOZukHideCompoHdr", "KVOZukCommands", "KVOZukToolShowHide", Text("HIDE"), {Kind::Default, 1}},
    {"KVOZukShowCompoHdr", "KVOZukCommands", "KVOZukToolShowHide", Text("SHOW"), {Kind::Default, 1}},
    {"KVOTrevelInsertMode", nullptr, nullptr, kNoArgument, {Kind::Check, 1}},
    {"KVOTrevelVisuGroupCreate", "KVOZukCommands", "KVOZukVisuGroupCreate", kNoArgument, {Kind::Default, 1}},
    {"KVOTrevelVisuGroupEdit", "KVOZukCommands", "KVOZukVisuGroupCreate", kNoArgument, {Kind::Default, 1}},
    {"KVOTrevelVisuGroupExpand", "KVOZukCommands", "KVOZukVisuGroupSwap", kNoArgument, {Kind::Default, 1}},
    {"KVOTrevelVisuGroupCollapse", "KVOZukCommands", "KVOZukVisuGroupSwap", kNoArgument, {Kind::Default, 1}},
    {"KVOTrevelAddGraph", nullptr, nullptr, kNoArgument, {Kind::Check, 2}},
    {"PartEditorAddChildren",
     "KVOZukPartEditor",
     "KVOZukPartEditorAddChildren",
     kNoArgument,
     {Kind::Default, 1},
     Hidden},
    {"CreateConstraint", "KVOConstraintModelerUI", "KVOCom3DConstraint", Text("NULL"), {Kind::Default, 1}},
    {"ConstraintWithPanel",
     "KVOConstraintModelerUI",
     "KVOCom3DConstraintPanel",
     Text("NULL"),
     {Kind::Constraint, 3}},
    {"ConstraintFilter", "ZOLTDimVisu", "KVOCstFilterWindow", kNoArgument, {Kind::Default, 1}},
    {"Create3DAxisSystem", "KVOZukAxisSystem", "KVOAxisSystemCommand", kNoArgument, {Kind::Default, 1}},
    {"SetCurrent3DAxisSystem",
     "KVOZukAxisSystem",
     "KVOCom3DAxisSystemSetCurrent",
     Text("Current"),
     {Kind::Default, 1}},
    {"SetNotCurrent3DAxisSystem",
     "KVOZukAxisSystem",
     "KVOCom3DAxisSystemSetCurrent",
     Text("NotCurrent"),
     {Kind::Default, 1}},
    {"SketchHeader", "KVOSkuBase", "KVOComRUZInitForPRT", kNoArgument, {Kind::Default, 1}},
    {"SketchPositioningHeader",
     "KVOSkuCommands",
     "KVOComCreateSketchPosition",
     kNoArgument,
     {Kind::Default, 1}},
    {"EditSketchPositionHeader",
     "KVOSkuCommands",
     "KVOComModifySketchSupport",
     kNoArgument,
     {Kind::Default, 1}},
    {"SketchExplodeHeader", "KVOSkuCommands", "KVOComRUZExplodeDatumSketch", kNoArgument, {Kind::Default, 1}},
    {"SketchLayoutHeader",
     "KVOSkuCommands",
     "KVOComRUZLayoutSketch",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::RUZ_LAYOUT,
     kUnguarded},
    {"EditLMGControlHeader",
     "PRTLMGSketchUI",
     "KVOPrtEditLMGControlCommand",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::RUZ18_LMG_SKETCH_INTERFACE,
     kUnguarded},
    {"KVOZukMeasureBetween", "KVOMkrMeasure", "KVOSiLaMeasureBetwCmd", kNoArgument, {Kind::Default, 1}},
    {"KVOZukMeasureItem", "KVOMkrMeasure", "KVOSiLaMeasureEdgeCmd", kNoArgument, {Kind::Default, 1}},
    {"KVOZukSpaceInertia", "KVOMkrInertia", "KVOSiLaMeasureInertiaCmd", kNoArgument, {Kind::Default, 1}},
    {"ApplyMaterial", "KVOMatController", "KVOMatApplyMaterialCmd", kNoArgument, {Kind::Default, 1}},
    {"CopyParametersFrom", "KVORmaView", "KVORmaCopyCmd", kNoArgument, {Kind::Default, 1}, Hidden},
    {"ReplaceMaterialData", "KVORmaView", "KVORmaReplaceCmd", kNoArgument, {Kind::Default, 1}, Hidden},
    {"EditRenderingData", "KVORmaView", "KVORmaEditRenderingCmd", kNoArgument, {Kind::Default, 1}, Hidden},
    {"PrtInstanciateTrindal",
     "KVOUdfCommands",
     "KVOUdfFeatureInstanciateFile",
     kNoArgument,
     {Kind::Default, 1},
     NotRepeatable},
    {"PrtInstanciateFromSel",
     "KVOUdfCommands",
     "KVOUdfFeatureInstanciateSelect",
     kNoArgument,
     {Kind::Default, 1},
     NotRepeatable},
    {"PrtCreateTrindal", "KVOUdfCommands", "KVOUdfDefineMainCmd", kNoArgument, {Kind::Default, 1}},
    {"Instanciate",
     "KVOUdfCommands",
     "KVOUdfFeatureInstanciateSelect",
     kNoArgument,
     {Kind::Default, 1},
     Hidden},
    {"Activate",
     "KVOUdfCommands",
     "KVOExtViewSelect",
     Text("Activate"),
     {Kind::Default, 1},
     Hidden,
     L::DTE_PARTPACKAGE,
     kUnguarded},
    {"DeActivate",
     "KVOUdfCommands",
     "KVOExtViewSelect",
     Text("DeActivate"),
     {Kind::Default, 1},
     Hidden,
     L::DTE_PARTPACKAGE,
     kUnguarded},
    {"PrtOpenCatalog", "KVOCuiBrowser", "KVOCuiSelectionCmd", kNoArgument, {Kind::Default, 1}},
    {"PrtSaveInCatalog", "KVOPublish", "KVOUdfFeatureSave", kNoArgument, {Kind::Default, 1}},
    {"PrtEditFeature", "KVOUdfCommands", "KVOUdfEditObject", kNoArgument, {Kind::Default, 1}},
    {"CreateUserFeature", "KVOUdfCommands", "KVOUdfDefineMainCmd", Text("UserFeature"), {Kind::Default, 1}},
    {"KVOGofCreateDocTemplateHdr",
     "KVOUdfCommands",
     "KVOUdfDefineMainCmd",
     Text("DocumentTemplate"),
     {Kind::Default, 1}},
    {"Explode", "KVOFerrowUI", "KVOPrtExplodePatternCommand", kNoArgument, {Kind::Default, 1}},
    {"ExternalView", "KVOZukPartEditor", "KVOWoxExternalViewCom", kNoArgument, {Kind::Default, 1}},
    {"CreateTROutputHdr", "KVOFerrowUI", "KVOPrtTechResOutputCmd", kNoArgument, {Kind::Default, 1}},
    {"ResetDeletedTRHdr", "KVOFerrowUI", "KVOPrtTechResResetDeletedTRCmd", kNoArgument, {Kind::Default, 1}},
    {"PrtConvertToHybridCom",
     "KVOFerrowUI",
     "KVOPrtConvertToHybridCom",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::PRT_CONVERT_TO_HYBRID,
     kUnguarded},
    {"KVOZOLTPublication", "KVOPublish", "KVOPublishCmd", kNoArgument, {Kind::Default, 1}},
    {"Replace",
     "KVOMechanicalCommands",
     "KVOMcoReplaceCommand",
     kReplaceArgument,
     {Kind::Default, 1},
     ArgumentAfter},
    {"ChangeToAssemble", "KVOFerrowUI", "KVOBoolReplaceCom", Text("AssembleOperation"), {Kind::Default, 1}},
    {"ChangeToAdd", "KVOFerrowUI", "KVOBoolReplaceCom", Text("AddOperation"), {Kind::Default, 1}},
    {"ChangeToRemove", "KVOFerrowUI", "KVOBoolReplaceCom", Text("RemoveOperation"), {Kind::Default, 1}},
    {"ChangeToUnionTrim", "KVOFerrowUI", "KVOBoolReplaceCom", Text("TrimOperation"), {Kind::Default, 1}},
    {"KVOWoxSketchListHdr", nullptr, nullptr, kNoArgument, {Kind::Check, 3}},
    {"InsertInNewBody", "KVOFerrowUI", "KVOPrtInsertInNewBodyCom", kNoArgument, {Kind::Default, 1}},
    {"InsertBodyWithAddedVolume",
     "KVOFerrowUI",
     "KVOPrtInsertVolumeInNewBodyCom",
     kNoArgument,
     {Kind::Default, 1}},
    {"BoolTrim", "KVOFerrowUI", "KVOPrtCreateTrimCom", kNoArgument, {Kind::Default, 11}},
    {"BoolRemoveLump", "KVOFerrowUI", "KVOPrtCreateRemLumpCom", kNoArgument, {Kind::Default, 13}},
    {"BoolAssemble", "KVOFerrowUI", "KVOPrtBoolCom", Text("ASSEMBLE"), {Kind::Default, 11}},
    {"BoolAdd", "KVOFerrowUI", "KVOPrtBoolCom", Text("ADD"), {Kind::Default, 11}},
    {"BoolRemove", "KVOFerrowUI", "KVOPrtBoolCom", Text("REMOVE"), {Kind::Default, 11}},
    {"BoolIntersect", "KVOFerrowUI", "KVOPrtBoolCom", Text("INTERSECT"), {Kind::Default, 11}},
    {"DeleteBooleanInContext",
     "KVOFerrowUI",
     "KVOPrtBoolDeleteInContextCom",
     kNoArgument,
     {Kind::Default, 11}},
    {"HPoints", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HPoints"), {Kind::Default, 1}},
    {"SPoints", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SPoints"), {Kind::Default, 1}},
    {"HLines", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HLines"), {Kind::Default, 1}},
    {"SLines", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SLines"), {Kind::Default, 1}},
    {"HCurves", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HCurves"), {Kind::Default, 1}},
    {"SCurves", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SCurves"), {Kind::Default, 1}},
    {"HSurfaces", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HSurfaces"), {Kind::Default, 1}},
    {"SSurfaces", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SSurfaces"), {Kind::Default, 1}},
    {"HPlanes", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HPlanes"), {Kind::Default, 1}},
    {"SPlanes", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SPlanes"), {Kind::Default, 1}},
    {"HVolumes", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HVolumes"), {Kind::Default, 1}},
    {"SVolumes", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SVolumes"), {Kind::Default, 1}},
    {"HSketchs", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HSketchs"), {Kind::Default, 1}},
    {"SSketchs", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SSketchs"), {Kind::Default, 1}},
    {"HSolids", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HSolids"), {Kind::Default, 1}},
    {"SSolids", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SSolids"), {Kind::Default, 1}},
    {"HOpenBody", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HOpenBody"), {Kind::Default, 1}},
    {"SOpenBody", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SOpenBody"), {Kind::Default, 1}},
    {"HAxis", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HAxis"), {Kind::Default, 1}},
    {"SAxis", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SAxis"), {Kind::Default, 1}},
    {"HAll", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HAll"), {Kind::Default, 1}},
    {"SAll", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SAll"), {Kind::Default, 1}},
    {"HElements", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HElements"), {Kind::Default, 1}},
    {"SElements", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SElements"), {Kind::Default, 1}},
    {"HExclusive", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("HExclusive"), {Kind::Default, 1}},
    {"SExclusive", "KVOZukCommands", "KVOZukTypeShowHideCommand", Text("SExclusive"), {Kind::Default, 1}},
    {"KVOZukCenterCurrentHdr",
     "KVOZukCommands",
     "KVOZukCenterGraphOnCurrent",
     kNoArgument,
     {Kind::Default, 1}},
    {"KVOZukReframeOnCurrentHdr",
     "KVOZukCommands",
     "KVOZukReframeOnCurrent",
     kNoArgument,
     {Kind::Default, 1}},
    {"KVOZukQuickSelectHdr", "KVOUdfToolCmds", "KVOUdfQuickSelect", kNoArgument, {Kind::Default, 1}},
    {"USMHFeature", "KVOZuk", nullptr, kNoArgument, {Kind::SelectionMode, 0}},
    {"USMHGeometry", "KVOZuk", nullptr, kNoArgument, {Kind::SelectionMode, 1}, Contexts | ModeCursor},
    {"USTHPoint",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Contexts,
     kUnguarded,
     kUnguarded,
     {"KVOIMfPoint KVOIMfZeroDimResult", "KVOPoint", nullptr}},
    {"USTHCurve",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Contexts,
     kUnguarded,
     kUnguarded,
     {"KVOIMfLine KVOIMfMonoDimResult KVOIPrtMonoDimPlanarResult KVOISketch",
      "KVOLine KVOCurve KVOEdge KVOWire KVOIREdgeAccess KVOIREdge KVOIBorderREdge KVOIWireREdge", nullptr}},
    {"USTHSurface",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Contexts,
     kUnguarded,
     kUnguarded,
     {"KVOIMfBiDimResult KVOIMfPlane", "KVOPlane KVOSurface KVOFace KVOShell KVOIRSur", nullptr}},
    {"USTHVolume",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Contexts,
     kUnguarded,
     kUnguarded,
     {"KVOIMfTriDimResult KVOIShape", "KVOVolume KVOLump", nullptr}},
    {"USTHCloud",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Contexts,
     kUnguarded,
     kUnguarded,
     {"KVOIMfCloudResult KVOCldBody", "KVOCldUniCell", nullptr}},
    {"USTHBranch", nullptr, nullptr, kNoArgument, {Kind::Check, 12}},
    {"USTHC1Branch", nullptr, nullptr, kNoArgument, {Kind::Check, 14}},
    {"NoFeatureNeitherGeometryMode",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionMode, 2},
     Hidden | Contexts},
    {"NoFeatureNeitherGeometryType",
     "KVOZuk",
     nullptr,
     kNoArgument,
     {Kind::SelectionType},
     Hidden | Contexts,
     kUnguarded,
     kUnguarded,
     {nullptr, nullptr, "KVOIHYXMultiSel KVOIDruNonOrderedGeometricalSet"}},
    {"PartComparison",
     "KVOUdfPartComparison",
     "KVOUdfComparisonCommandFile",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::IRD_PART_COMPARISON,
     kUnguarded},
    {"PartComparisonProto",
     "KVOUdfPartComparisonProto",
     "KVOUdfNewComparisonCommandFile",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::IRD_PART_COMPARISON,
     L::IRD_PART_COMPARISON_2_WINDOWS},
    {"SavePartForComparison",
     "KVOUdfPartComparison",
     "KVOUdfComparisonSaveToFile",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::IRD_PART_COMPARISON,
     kUnguarded},
    {"KVOUdfFeatStructForCompOneShotHdr",
     "KVOUdfCommands",
     "KVOUdfFeatureStructureForComparison",
     Text("OneShot"),
     {Kind::Default, 1}},
    {"KVOUdfFeatStructForCompRepeatedHdr",
     "KVOUdfCommands",
     "KVOUdfFeatureStructureForComparison",
     Text("MultiShots"),
     {Kind::Default, 1},
     Hidden},
    {"KVOUdfFeatStructForCompSpecialEditHdr",
     "KVOUdfCommands",
     "KVOUdfFeatureStructureForComparison",
     Text("DuringEdition"),
     {Kind::Default, 1},
     Hidden},
    {"CheckLinearity", "KVOZukCommands", "KVOZukCheckSBCmd", kNoArgument, {Kind::Default, 1}},
    {"GofCheck", "KVOHalvorn", "KVOZukCheckEnginePanel", kNoArgument, {Kind::Default, 1}},
    {"KVOZukUpgrade", "KVOZukCommands", "KVOZukUpgradeCom", kNoArgument, {Kind::Default, 1}},
    {"KVOZukChangeLinkType", "KVOZukCommands", "KVOZukChangeLinkTypeCom", kNoArgument, {Kind::Default, 1}},
    {"RemoveOptSolver", "KVOZukCommands", "KVOZukRemoveOptSolver", kNoArgument, {Kind::Default, 1}, Hidden},
    {"ForceOptSolver", "KVOZukCommands", "KVOZukForceOptSolver", kNoArgument, {Kind::Default, 1}, Hidden},
    {"KVOZukMigrateLinks", "KVOFeatureCommands", "KVOFecMigrLinksCmd", kNoArgument, {Kind::Default, 1}},
    {"KVOZukImportPosition", "KVOFerrowUI", "KVOPrtPositionImportCom", kNoArgument, {Kind::Default, 1}},
    {"KVOOpenComparisonWindowFromPCInstHdr",
     "KVOUdfPartComparison",
     "KVOOpenComparisonWindowFromPCInst",
     kNoArgument,
     {Kind::Default, 1}},
    {"KVOGuiConvertOldContextualFeatHdr",
     "KVOGuiUtilities",
     "KVOGuiConvertOldContextualFeat",
     kNoArgument,
     {Kind::Default, 1},
     0,
     L::CustomerConversion,
     kUnguarded},

};

// Compares contents, because whether two equal string literals share an address is unspecified,
// and constexpr rules out strcmp. The loop stops at the first difference or at the end of a, and
// the last comparison then tells equal texts from a prefix: "BoolRemove" against "BoolRemoveLump"
// ends with the terminator against 'L', which gives false.
constexpr bool Same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// Checks that the columns of a row agree with its kind. Most tests compare two conditions for
// equality, so they reject a missing value and also a superfluous one that Make would ignore. For
// instance, a Check row naming a library fails just as a Default row without one does.
constexpr bool Valid(const Row& row) {
  const Kind kind = row.header.kind;
  // CurrentBody and Check rows name no command to load, so for them library, class name and
  // argument must all be empty.
  const bool command = kind != Kind::CurrentBody && kind != Kind::Check;
  // The selection headers take a library but no class name, so they count as commands here without
  // needing a class.
  const bool classNamed = command && kind != Kind::SelectionMode && kind != Kind::SelectionType;
  // Only these two kinds pass an interface to their constructor. Requiring one here keeps
  // Tested::None away from TestedInterface, which would otherwise answer with the base interface.
  const bool tests = kind == Kind::ByInterface || kind == Kind::ByInterfaceDirect;
  // One filled mode is enough. "NoFeatureNeitherGeometryType" leaves modes 0 and 1 null and names
  // types for mode 2 alone.
  const bool typed = row.types[0] || row.types[1] || row.types[2];
  // The pointer is tested before it is read, so a null identifier makes the row invalid instead of
  // breaking the evaluation. Further down, a nested switch is accepted only together with a guard,
  // a selection mode must lie in 0 to 2, and a Delete row must carry ArgumentAfter because its
  // header's constructor receives no argument and would otherwise never get one.
  return row.id && *row.id && command == (row.library != nullptr) &&
         classNamed == (row.className != nullptr) &&
         (row.argument.kind == ArgumentKind::Text) == (row.argument.text != nullptr) &&
         (command || row.argument.kind == ArgumentKind::None) &&
         tests == (row.header.tested != Tested::None) &&
         (kind == Kind::ByFilter) == (row.header.filter != Filter::None) &&
         (row.nested == kUnguarded || row.guard != kUnguarded) && typed == (kind == Kind::SelectionType) &&
         (!(row.settings & ModeCursor) || kind == Kind::SelectionMode) &&
         (kind != Kind::SelectionMode || (row.header.value >= 0 && row.header.value <= 2)) &&
         (kind != Kind::Delete || row.settings & ArgumentAfter);
}

// The first malformed row, or a row whose identifier an earlier row has, but for "EditParmFeature",
// which the workbench builds twice; -1 when none is.
constexpr int FirstBadRow() {
  // The cast makes the count signed, like the indices it is compared with.
  const int count = static_cast<int>(sizeof kRows / sizeof kRows[0]);
  // The result counts from 1, so a malformed first row gives 1 and a malformed third row gives 3.
  for (int i = 0; i < count; ++i) {
    if (!Valid(kRows[i])) return i + 1;
    // Looks back at earlier rows only, so each pair is compared once and the later row of a
    // duplicate pair is the one reported. The work grows with the square of the table size, but it
    // is done by the compiler and costs nothing at run time.
    for (int j = 0; j < i; ++j)
      if (Same(kRows[i].id, kRows[j].id) && !Same(kRows[i].id, "EditParmFeature")) return i + 1;
  }
  // A negative value means success, which no row number can equal.
  return -1;
}
// Make, Apply and ArgumentOf rely on this having passed: they use the text, the tested interface
// and the filter of a row without checking that they fit its kind.
static_assert(FirstBadRow() < 0, "the row numbered here is malformed or repeats an identifier");

// The argument objects: each made on first use and kept until the library unloads, the commands holding
// pointers to them. Equal texts are one object.
std::map<std::string, KVOString, std::less<>>& Texts() {
  // A map keeps its elements in place when others are inserted, so the addresses handed to headers
  // stay valid as the table is walked. A container that moves its elements, such as a vector,
  // would leave earlier headers with dangling pointers. The transparent comparator lets find take
  // a const char* without building a std::string.
  static std::map<std::string, KVOString, std::less<>> texts;
  return texts;
}
// Returns the one object for a text, making it on first request. "PrtInactive" and
// "PrtInactiveComponents" both ask for "Inactive" and receive the same pointer, so a change made
// through one would be seen by the other. The text must not be null.
KVOString* SharedText(const char* text) {
  // A separate find avoids constructing a KVOString when the text is already present.
  auto it = Texts().find(text);
  if (it == Texts().end()) it = Texts().emplace(text, KVOString(text)).first;
  return &it->second;
}
// A modifiable copy, because the argument travels as void*, to which the address of a constant
// does not convert. Being static, it also has one fixed address, which DescribeArgument compares
// with.
IID& ParentChildrenIdentifier() {
  static IID copy = IID_KVOIParentChildrenList;
  return copy;
}
// Constructed at the first call rather than when the library loads, so it does not depend on the
// order in which static objects of different source files are initialised. The same holds for the
// argument functions after it.
KVOMcoDeleteArgument& DeleteArgument() {
  static KVOMcoDeleteArgument argument(0x5C40, &IID_KVOIPartReplaceInverse2, &IID_KVOIPartReplaceAggregate);
  return argument;
}
// Gives null as the second interface; NameOf has a "-" for such an absent identifier.
KVOMcoDeleteArgument& DeleteNotUsedArgument() {
  static KVOMcoDeleteArgument argument(512, &IID_KVOIParentChildrenList, nullptr);
  return argument;
}
KVOMcoReplaceArgument& ReplaceArgument() {
  static KVOMcoReplaceArgument argument(1024, &IID_KVOIPartReplaceInverse2, &IID_KVOIPartReplaceAggregate);
  return argument;
}
// Stores the address of the shared identifier instead of a temporary one. The inner call completes
// first, so the identifier exists before this object and is not destroyed before it.
KVOParentChildArgument& ParentChildArgument() {
  static KVOParentChildArgument argument(0, &ParentChildrenIdentifier());
  return argument;
}

// Turns a row's tag into the address of its object, creating the object if needed. The type is
// lost in the void*, so the command class named in the row must expect exactly the type of its
// argument kind; the compiler cannot check that pairing.
void* ArgumentOf(const Argument& argument) {
  switch (argument.kind) {
    case ArgumentKind::None:
      return nullptr;
    case ArgumentKind::Text:
      return SharedText(argument.text);
    case ArgumentKind::DeleteArgument:
      return &DeleteArgument();
    case ArgumentKind::DeleteNotUsedArgument:
      return &DeleteNotUsedArgument();
    case ArgumentKind::ReplaceArgument:
      return &ReplaceArgument();
    case ArgumentKind::ParentChildArgument:
      return &ParentChildArgument();
    case ArgumentKind::ParentChildrenIdentifier:
      return &ParentChildrenIdentifier();
  }
  // Reached only by a value outside the enumeration, as the cases above cover all its members.
  return nullptr;
}

// BaseUnknown and BaseUnknownConstant reach the base interface by different routes, the class's
// own ClassId and the global constant. They are kept apart so that each row passes on the
// identifier it names.
const IID& TestedInterface(Tested tested) {
  switch (tested) {
    case Tested::BaseUnknownConstant:
      return CLSID_KVOBaseUnknown;
    case Tested::KVOIMechanicalFeature:
      return IID_KVOIMechanicalFeature;
    // None has no interface of its own and shares the fallback. Make calls this function only for
    // the two interface kinds, for which Valid has already excluded None.
    case Tested::None:
    case Tested::BaseUnknown:
      break;
  }
  return KVOBaseUnknown::ClassId();
}

// Constructs the header class for the row's kind and returns null if the allocation fails. The
// argument comes as a parameter rather than from the row because CreateHeaders passes null for
// rows marked ArgumentAfter. The kinds differ in what they take: CurrentBody uses the identifier
// alone, and Delete and the selection kinds ignore the argument.
KVOCommandHeader* Make(const Row& row, void* argument, const KVOWoxFilter& isolate,
                       const KVOWoxFilter& parentChildren) {
  // Null columns become empty strings here, so the constructors never see a null name.
  const KVOString id(row.id), library(row.library ? row.library : ""),
      className(row.className ? row.className : "");
  const int value = row.header.value;
  switch (row.header.kind) {
    case Kind::Update:
      return new (std::nothrow) KVOQXUpdateHeader(id, library, className, argument, value);
    case Kind::Default:
      return new (std::nothrow) KVOPrtDefaultHeader(id, library, className, argument, value);
    case Kind::ByInterface:
      return new (std::nothrow)
          KVOPrtCSOHeader(id, library, className, argument, TestedInterface(row.header.tested), value);
    // Uses the same class as ByFilter but another constructor: this one takes an interface
    // identifier, the other a pointer to a filter.
    case Kind::ByInterfaceDirect:
      return new (std::nothrow) KVOPrtHeaderCSOInterface(id, library, className, argument,
                                                         TestedInterface(row.header.tested), value);
    case Kind::ByFilter:
      return new (std::nothrow)
          KVOPrtHeaderCSOInterface(id, library, className, argument,
                                   row.header.filter == Filter::Isolate ? &isolate : &parentChildren, value);
    case Kind::Constraint:
      return new (std::nothrow) KVOPrtConstraintHeader(id, library, className, argument, value);
    case Kind::Bidon:
      return new (std::nothrow) KVOPrtBidonHeaderCSOInterface(id, library, className, argument, value);
    case Kind::EditComponent:
      return new (std::nothrow) KVOPrtEditComponentHeader(id, library, className, argument);
    case Kind::CurrentBody:
      return new (std::nothrow) KVOMechHeaderCurrentTool(id);
    case Kind::Check:
      return new (std::nothrow) KVOZukCheckHeader(id, value);
    case Kind::Plain:
      return new (std::nothrow) KVOCommandHeader(id, library, className, argument, value);
    // The argument is not passed on here. It reaches the header through SetArgument in Apply,
    // which is why Valid insists on ArgumentAfter for this kind.
    case Kind::Delete:
      return new (std::nothrow) KVOCCPEditHeader(id, library, className, value);
    case Kind::SelectionMode:
      return new (std::nothrow) KVOAfrSelectionModeHeader(id, library, value);
    case Kind::SelectionType:
      return new (std::nothrow) KVOAfrSelectionTypeHeader(id, library);
  }
  return nullptr;
}

// Sets the options that the constructors do not take. The header must not be null; CreateHeaders
// checks that before calling. The argument is used only for ArgumentAfter rows, since the others
// received it at construction.
void Apply(const Row& row, KVOCommandHeader* header, void* argument) {
  if (row.settings & Hidden) header->SetVisibility(0);
  // Rows without this bit keep whatever availability their header class sets itself; nothing is
  // switched off for them.
  if (row.settings & Contexts) {
    header->SetAvailability(KVOCommandHeader::ContextKind8, 1);
    header->SetAvailability(KVOCommandHeader::ContextKind16, 1);
  }
  if (row.settings & NotRepeatable) header->SetRepeatability(0);
  if (row.settings & AuthorizationLevel2) header->SetAuthorizationLevel(2);
  // Without this call an ArgumentAfter row would keep the null it was built with, and its command
  // would start without an argument.
  if (row.settings & ArgumentAfter) header->SetArgument(argument);
  // KVOCommandHeader is the only type known here, so the cast recovers the class that has
  // SetModeCursor. It gives null for the other header classes, which are then left alone.
  if (auto* mode = dynamic_cast<KVOAfrSelectionModeHeader*>(header); mode && row.settings & ModeCursor)
    mode->SetModeCursor(1);
  // The type names belong to selection-type headers alone, and Valid makes sure that no other kind
  // of row has any.
  if (auto* type = dynamic_cast<KVOAfrSelectionTypeHeader*>(header)) {
    // The index is both the column of types and the mode given to SetTypeList, so the order of the
    // three texts matters. For "USTHPoint", mode 0 gets the two names KVOIMfPoint and
    // KVOIMfZeroDimResult, mode 1 gets KVOPoint, and mode 2 is skipped.
    for (int mode = 0; mode < 3; ++mode) {
      // A null text makes no call at all, which differs from setting an empty list for that mode.
      if (!row.types[mode]) continue;
      // Declared inside the loop so that each mode starts with an empty list; otherwise the names
      // of mode 0 would also be listed under mode 1.
      KVOListValKVOString names;
      std::istringstream in(row.types[mode]);
      // Extraction splits at white space and skips runs of it, so extra spaces between names do no
      // harm and produce no empty entries.
      for (std::string name; in >> name;) names.Append(KVOString(name.c_str()));
      type->SetTypeList(names, mode);
    }
  }
}

// Gives a readable name for the three interfaces the argument objects use, and the identifier's
// own text for another one. An interface added to an argument object should be added here too if
// its name is to appear.
std::string NameOf(const IID* iid) {
  if (!iid) return "-";
  const struct {
    const IID& iid;
    const char* name;
  } named[] = {{IID_KVOIPartReplaceInverse2, KVOIPartReplaceInverse2::ClassName()},
               {IID_KVOIPartReplaceAggregate, KVOIPartReplaceAggregate::ClassName()},
               {IID_KVOIParentChildrenList, KVOIParentChildrenList::ClassName()}};
  // Compares identifiers by value, so a copy such as the one in ParentChildrenIdentifier is still
  // recognised.
  for (const auto& n : named)
    if (n.iid == *iid) return n.name;
  return iid->ToText();
}

// A template because the delete and replace arguments are separate classes that share only the
// names of these three getters. The options are written in decimal, so a value of 0x5C40 reads
// 23616. Options of 512 with a single interface give the form "delete(512, name, -)".
template <class Replacing>
std::string Describe(const char* kind, const Replacing& argument) {
  return std::string(kind) + "(" + std::to_string(argument.GetOptions()) + ", " +
         NameOf(argument.GetFirstIID()) + ", " + NameOf(argument.GetSecondIID()) + ")";
}
}  // namespace

// Each call makes a new set of headers, while the argument objects are reused from the first call
// on.
void KVOPrtWksHeaderTable::CreateHeaders() {
  // Both filters must be complete before the loop, since Make hands their addresses to header
  // constructors.
  KVOWoxFilter isolate;
  isolate.AddAcceptedInterface(&IID_KVOIIsolate);
  isolate.AddAcceptedInterface(&IID_KVOIMechanicalImportInternal);
  isolate.AddAcceptedInterface(&IID_KVOIBreak);
  KVOWoxFilter parentChildren;
  parentChildren.AddAcceptedInterface(&IID_KVOIParentChildrenList);
  // Remembers the switch of the previous row and its answer. The starting pair means "unguarded
  // and on", so the unguarded rows at the top of the table ask nothing.
  L asked = kUnguarded;
  bool groupOn = true;
  for (const Row& row : kRows) {
    // Asks only when the switch changes from one row to the next. After "KVOGofKeepAndEraseHdr"
    // has asked for ZOLT_KEEP_CMD, the unguarded "EditFormula" row resets the group to on without
    // a question, even if the previous answer was no.
    if (row.guard != asked) {
      asked = row.guard;
      groupOn = asked == kUnguarded || KVOUILevelManager::IsActive(asked);
    }
    // The nested switch is asked only when the group is on. "PartComparisonProto" therefore needs
    // both IRD_PART_COMPARISON and its own switch, while "SavePartForComparison" after it depends
    // on the first alone, because the nested answer is not kept in groupOn.
    if (!groupOn || (row.nested != kUnguarded && !KVOUILevelManager::IsActive(row.nested))) continue;
    // Comes after the switches, so a row that is left out does not create its argument object.
    void* argument = ArgumentOf(row.argument);
    // The frame takes each header over as it is made.
    KVOCommandHeader* header =
        Make(row, row.settings & ArgumentAfter ? nullptr : argument, isolate, parentChildren);
    // A failed allocation costs only this one header; the loop goes on with the next row.
    if (header) Apply(row, header, argument);
  }
}

// Identifies an argument purely by address and never dereferences the pointer it is given, so a
// pointer of unknown origin simply yields "unknown". A KVOString with equal text that did not come
// from SharedText is not recognised either.
std::string KVOPrtWksHeaderTable::DescribeArgument(const void* argument) {
  // A missing argument reads - without quotes, while the text argument "NULL" is printed in
  // quotes, so the two can be told apart.
  if (!argument) return "-";
  // The binding must be a reference: with a copy, the address of object would never equal the one
  // stored in a header.
  for (const auto& [text, object] : Texts())
    if (&object == argument) return "\"" + text + "\"";
  // Each comparison may construct the object if no row has used it yet. That does not affect the
  // answer, since an object made only now cannot be the one asked about.
  if (argument == &DeleteArgument()) return Describe("delete", DeleteArgument());
  if (argument == &DeleteNotUsedArgument()) return Describe("delete", DeleteNotUsedArgument());
  if (argument == &ReplaceArgument()) return Describe("replace", ReplaceArgument());
  if (argument == &ParentChildArgument())
    return "parent-child(" + std::to_string(ParentChildArgument().GetOptions()) + ", " +
           NameOf(ParentChildArgument().GetIID()) + ")";
  // Tells the bare identifier from the parent-child argument that merely points to it: the two
  // have different addresses and so get different texts.
  if (argument == &ParentChildrenIdentifier()) return "identifier " + NameOf(&ParentChildrenIdentifier());
  return "unknown";
}
