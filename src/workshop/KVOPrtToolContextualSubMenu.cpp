/*
 * Builds the contextual menu of a body from facts gathered beforehand. Init reads the object, its
 * father and the main tool, and settles whether the body is the main one, is ordered, has a visual
 * representative or is already used by a boolean operation. The groups of items then depend on
 * these answers. The chain of an earlier call is removed before Init runs, and Init adds no items
 * when it returns early.
 */
#include "KVOPrtToolContextualSubMenu.h"

#include <memory>

#include "KVOGofSetServices.h"
#include "KVOIBasicTool.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMfViewManager.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtPart.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOMfLateTypes.h"
#include "KVOMmSpecRelations.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtToolContextualSubMenu, DataExtension, KVOExtIContextualSubMenu,
                        "MechanicalTool", "HybridBody")
KVO_TIE(KVOIContextualSubMenu, KVOPrtToolContextualSubMenu)

namespace {
bool NotEmpty(KVOListValKVOBaseUnknown_var* list) {
  // Takes ownership of the list, so a query's result can be passed in directly and is freed on
  // return; a null list counts as empty.
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> owned(list);
  return owned && owned->Size() > 0;
}

// Whether a boolean operation points to the body: through its result-out attribute when the body has
// one, else through any attribute.
bool IsPointedByBoolean(KVOBaseUnknown* body) {
  KVOISpecAttrAccess_var attributes(body);
  if (!attributes) return false;
  KVOISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey(MaResultOUT));  // handed over with one reference
  // Finding nothing through this attribute does not settle the answer: the wider query below still
  // runs, so a body pointed to through another attribute counts as well.
  if (key && attributes->IsKnown(key.get()) &&
      NotEmpty(KVOMmSpecRelations::GetPointingElements(body, IID_KVOIPrtBooleanOperation, key.get())))
    return true;
  return NotEmpty(KVOMmSpecRelations::GetPointingElements(body, IID_KVOIPrtBooleanOperation));
}

// The boolean kind of the body's result solid; empty without a solid or its properties.
KVOString BooleanKind(const KVOIMechanicalTool_var& body) {
  KVOString kind;
  if (KVOIShapeFeatureProperties_var properties = body->GetResultSolid()) properties->GetPolarity(kind);
  return kind;
}

bool HasViews(KVOBaseUnknown* object) {
  KVOIMfViewManager_var views(object);
  KVOListValKVOUnicodeString names;
  // The order of the tests matters: names are asked for only with a view manager, and counted only
  // once the call succeeded.
  return views && SUCCEEDED(views->GetViewNames(names)) && names.Size() > 0;
}
}  // namespace

KVOPrtToolContextualSubMenu::KVOPrtToolContextualSubMenu() = default;
KVOPrtToolContextualSubMenu::~KVOPrtToolContextualSubMenu() = default;

KVOCmdAccess* KVOPrtToolContextualSubMenu::GetContextualSubMenu() {
  RemoveOldChain();
  Init();
  return _menu;
}

void KVOPrtToolContextualSubMenu::Init() {
  KVOBaseUnknown* object = Object();
  KVOISpecObject_var spec(object);
  KVOIMechanicalTool_var body(object);
  // The object must answer both interfaces and, below, have a father; otherwise no item is added.
  if (!spec || !body) return;
  KVOISpecObject_var father;
  father.Attach(spec->GetFather());  // handed over with one reference
  if (!father) return;
  KVOIBasicTool_var mainBody = KVOZOLTServices(object).MainTool();
  // Without a main tool this is false, so the body is treated like any other that is not the main
  // one.
  const bool main = mainBody && KVOWoxObjectQueries::Same(mainBody.get(), object);
  const bool representative = static_cast<bool>(body->GetVisuRepresentative());
  const bool operand = static_cast<bool>(body->GetOperation());
  const bool ordered = KVOGofSetServices::IsAnOrderedSet(object, 0) == S_OK;
  const bool fatherIsPart = static_cast<bool>(KVOIPrtPart_var(father));
  const bool fatherIsTool = static_cast<bool>(KVOIBasicTool_var(father));
  // An operation on the body settles it; the search for pointing elements runs only without one.
  const bool consumed = operand || IsPointedByBoolean(object);

  // Passed on from append to append, so the calls below stand in the order of the menu.
  KVOCmdAccess* last = nullptr;
  AppendStarter("PrtEditFeature", last);
  AppendSeparator("Separator0", last);
  // A free body that is not the main one gets the five boolean items, plus the lump item if it has
  // a representative. The main body enters only with a representative and gets the lump item
  // alone. A consumed body gets none of them. The condition also keeps the separator from being
  // added after an empty group.
  if (!consumed && (!main || representative)) {
    if (!main)
      for (const char* name : {"BoolAssemble", "BoolAdd", "BoolRemove", "BoolIntersect", "BoolTrim"})
        AppendStarter(name, last);
    if (representative) AppendStarter("BoolRemoveLump", last);
    AppendSeparator("Separator2", last);
  }
  AppendStarter("KVOZukShowCompoHdr", last);
  AppendStarter("KVOZukHideCompoHdr", last);
  AppendSeparator("Separator2", last);
  AppendStarter("PrtResetProp", last);
  // The boolean kind is tested last, so the result solid is asked for only when the body is free,
  // not the main one and directly under a part.
  if (!main && !consumed && fatherIsPart && BooleanKind(body) != PrtRemove)
    AppendStarter("ZukChangePartBody", last);
  // Views are looked up for the main body alone; without existing views neither item appears.
  if (main && HasViews(object)) {
    AppendStarter("ZukViews", last);
    AppendStarter("ZukAddView", last);
  }
  // The separator goes with its item: an ordered set whose father is no tool gets neither.
  if (ordered && fatherIsTool) {
    AppendSeparator("Separator3", last);
    AppendStarter("ReorderFeature", last);
  }
  AppendSeparator("Separator4", last);
  AppendStarter("CreateTROutputHdr", last);
  // Both level switches must be on, and a body that is already an ordered set is left out.
  if (!ordered && KVOUILevelManager::PRT_CONVERT_TO_HYBRID() && KVOUILevelManager::IRD_FULLHYBRIDBODY()) {
    AppendSeparator("Separator5", last);
    AppendStarter("PrtConvertToHybridCom", last);
  }
}
