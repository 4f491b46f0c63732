/*
 * Composes the menu from a few facts about the set, gathered once by FlagsOf: whether it is
 * ordered, private or a root, and what its father is. GetContextualSubMenu then appends items from
 * top to bottom, handing last from one append to the next, so the order of the statements is the
 * order of the menu. The chain is put together anew on each call and so follows the object's
 * present state.
 */
#include "KVOMechHYXToolContextualSubMenu.h"

#include "KVOGofSetServices.h"
#include "KVOIHYXTool.h"
#include "KVOISpecObject.h"
#include "KVOIVisuGroupManage.h"
#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechHYXToolContextualSubMenu, DataExtension, KVOBaseUnknown, "HYXTool")
KVO_TIE(KVOIContextualSubMenu, KVOMechHYXToolContextualSubMenu)

namespace {
struct SetFlags {
  bool ordered = false;
  // A private set, such as the external references.
  bool privateSet = false;
  // IsARootSet answers no: the set lies inside a body or another set.
  bool notRoot = false;
  bool fatherIsSetTool = false;
  bool fatherIsSolid = false;
};

SetFlags FlagsOf(KVOBaseUnknown* object) {
  SetFlags flags;
  KVOISpecObject_var set(object);
  // An object that is no KVOISpecObject keeps all flags false and gets the menu of a plain root
  // set.
  if (!set) return flags;
  flags.ordered = KVOGofSetServices::IsAnOrderedSet(set.get(), 0) == S_OK;
  flags.privateSet = KVOGofSetServices::IsAGSOrAnOGS(set.get(), 2) == S_OK;
  // Compared with S_FALSE, not with "other than S_OK", so a failing call leaves the set counted as
  // a root.
  flags.notRoot = KVOGofSetServices::IsARootSet(set.get()) == S_FALSE;
  KVOISpecObject_var father;
  father.Attach(set->GetFather());  // handed over with one reference
  if (father) {
    flags.fatherIsSetTool = static_cast<bool>(KVOIHYXTool_var(father));
    flags.fatherIsSolid = father->GetImpl(1)->IsAKindOf("Solid") != 0;
  }
  return flags;
}
}  // namespace

KVOMechHYXToolContextualSubMenu::KVOMechHYXToolContextualSubMenu() = default;
KVOMechHYXToolContextualSubMenu::~KVOMechHYXToolContextualSubMenu() = default;

KVOCmdAccess* KVOMechHYXToolContextualSubMenu::GetContextualSubMenu() {
  // Comes before the first append, since last starts at null and a new chain begins.
  RemoveOldChain();
  KVOBaseUnknown* object = Object();
  const SetFlags f = FlagsOf(object);
  KVOCmdAccess* last = nullptr;
  // A plain root set with no father and no visualisation group gets edit, the two activity items,
  // change body, auto sort, reorder children, group create, show, hide and reset, plus the
  // conversion while its switch is on.
  const bool plain = !f.ordered && !f.privateSet;
  if (plain) {
    AppendStarter("PrtEditFeature", last);
    AppendSeparator("Separator0", last);
  }
  AppendStarter("PrtActiveComponents", last);
  AppendStarter("PrtInactiveComponents", last);
  if (!f.ordered && !f.fatherIsSolid) AppendStarter("KVOTrevelChangeBody", last);
  if (!f.privateSet) {
    AppendStarter("KVOTrevelAutoSortBody", last);
    AppendStarter("KVOZukReorderChildrenHdr", last);
    // Offered only inside another set: KVOZukEditShapeBody for an ordered set, KVOTrevelRemoveBody
    // otherwise.
    if (f.fatherIsSetTool) AppendStarter(f.ordered ? "KVOZukEditShapeBody" : "KVOTrevelRemoveBody", last);
  }
  if (plain) {
    if (KVOIVisuGroupManage_var groups = object) {
      AppendStarter(groups->IsExpanded() ? "KVOTrevelVisuGroupExpand" : "KVOTrevelVisuGroupCollapse", last);
      AppendStarter("KVOTrevelVisuGroupEdit", last);
    } else {
      AppendStarter("KVOTrevelVisuGroupCreate", last);
    }
  }
  AppendSeparator("Separator1", last);
  AppendStarter("KVOZukShowCompoHdr", last);
  AppendStarter("KVOZukHideCompoHdr", last);
  AppendSeparator("Separator2", last);
  AppendStarter("PrtResetProp", last);
  if (!f.privateSet && !f.notRoot) {
    if (f.ordered) {
      AppendSeparator("Separator3", last);
      AppendStarter("KVOZukConvertToOpenBody", last);
    } else if (KVOUILevelManager::CustomerConversion()) {
      AppendSeparator("Separator3", last);
      AppendStarter("KVOZukConvertToShapeBody", last);
    }
  }
  if (f.ordered) {
    AppendSeparator("Separator3", last);
    AppendStarter("ReorderFeature", last);
  }
  // A private set has no PrtEditFeature at the top, as it is not plain; its edit item closes the
  // menu instead.
  if (f.privateSet) Append(AddFeatureStructureCmpEditItem(last), last);
  return _menu;
}
