/*
 * Builds the items of a contextual submenu and owns the chain that starts at _menu. The Add
 * methods each test the object, the selected parameter or the session, then link a starter after
 * the item given and return it, or return null and leave the chain untouched. A caller must
 * therefore keep its previous last item when null comes back. The Append methods link an item and
 * also keep the first and last pointers up to date.
 */
#include "KVOZOLTContextualSubMenu.h"

#include <memory>

#include "KVOCSO.h"
#include "KVOCke.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOGofActivityServices.h"
#include "KVOGofSetServices.h"
#include "KVOIBasicTool.h"
#include "KVOICkeParm.h"
#include "KVOIContainer.h"
#include "KVOIDruContextualManager.h"
#include "KVOIEditComponent.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIParmSelector.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtMirror.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOISuSplit.h"
#include "KVOIUIActivate.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIUpgrade.h"
#include "KVOPathElement.h"
#include "KVOPrtEditComponentHeader.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZukWorkshopServices.h"

KVO_IMPLEMENT_CLASS(KVOZOLTContextualSubMenu, Implementation, KVOFecContextualSubMenu)

namespace {
// The parameter selected first in the current editor: what the selector on the first selected path
// gives; null without an editor, a selection, a selector or a parameter.
KVOICkeParm_var SelectedParameter() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOCSO* cso = editor ? editor->GetCSO() : nullptr;
  // Elements of the selection are numbered from 1, and the cast gives null for an element that is
  // not a path.
  auto* path = dynamic_cast<KVOPathElement*>(cso ? cso->GetElement(1) : nullptr);
  if (!path) return NULL_var;
  KVOIParmSelector_var selector(path->SearchObject(KVOIParmSelector::ClassName()));
  return selector ? KVOICkeParm_var(selector->GetParameter()) : NULL_var;
}

// Null is accepted, so callers can pass on the result of SelectedParameter without testing it.
bool IsDimension(const KVOICkeParm_var& parameter) {
  if (!parameter) return false;
  const int kind = parameter->GetKind();
  return kind == 3 || kind == 4;
}
}  // namespace

KVOZOLTContextualSubMenu::KVOZOLTContextualSubMenu() = default;

KVOZOLTContextualSubMenu::~KVOZOLTContextualSubMenu() {
  RemoveOldChain();
}

void KVOZOLTContextualSubMenu::RemoveOldChain() {
  KVOCmdAccess::ReleaseChain(_menu);
  // The destructor releases the chain again, so the pointer must not outlive what it pointed to.
  _menu = nullptr;
}

void KVOZOLTContextualSubMenu::Append(KVOCmdAccess* item, KVOCmdAccess*& last) {
  // The link is made while last still names the previous item, since UpdateFirstAndLast is handed
  // last and may move it on.
  if (item && last) last->SetNext(item);
  UpdateFirstAndLast(item, _menu, last);
}

void KVOZOLTContextualSubMenu::AppendStarter(const char* name, KVOCmdAccess*& last) {
  // The starter is made unlinked because Append does the linking.
  Append(Starter(name, nullptr), last);
}

void KVOZOLTContextualSubMenu::AppendSeparator(const char* name, KVOCmdAccess*& last) {
  Append(new KVOCmdSeparator(name, 2), last);
}

// One name serves as both the item's name and the identifier of the header it runs. With no item
// to follow, the starter comes back unlinked and the caller must place or release it.
KVOCmdAccess* KVOZOLTContextualSubMenu::Starter(const char* name, KVOCmdAccess* after) {
  auto* starter = new KVOCmdStarter(name, 2);
  starter->SetCommand(name, 0);
  if (after) after->SetNext(starter);
  return starter;
}

// Compares two parts: the one found on the path of the editor's UI-active object and the one the
// feature belongs to. A missing editor, object, feature or part gives 0.
int KVOZOLTContextualSubMenu::IsInUIActive(KVOBaseUnknown* object) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor || !object) return 0;
  const KVOPathElement path(editor->GetUIActiveObject());
  KVOIPrtPart_var active(path.SearchObject(KVOIUIActivate::ClassName()));
  KVOIMechanicalFeature_var feature(object);
  if (!active || !feature) return 0;
  KVOIPrtPart_var part(feature->GetPart());
  return part && KVOWoxObjectQueries::Same(active.get(), part.get()) ? 1 : 0;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddActiveInactiveItem(KVOCmdAccess* after) {
  int status = 0;
  if (KVOGofActivityServices::ActivityStatus(Object(), status) != S_OK) return nullptr;
  // The item offers the opposite of the present state: a non-zero status gives "PrtInactive", zero
  // gives "PrtActive".
  return Starter(status ? "PrtInactive" : "PrtActive", after);
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddIsolateItem(KVOCmdAccess* after) {
  return KVOZukWorkshopServices::IsIsolateAvailable(Object()) ? Starter("Isolate", after) : nullptr;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddUpdateLinkItem(KVOCmdAccess* after) {
  return KVOIMechanicalImportInternal_var(Object()) ? Starter("UpdateLink", after) : nullptr;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddLockParamItem(KVOCmdAccess* after) {
  if (!KVOCkeVersion12) return nullptr;
  KVOICkeParm_var parameter = SelectedParameter();
  if (!IsDimension(parameter)) return nullptr;
  // The item shown is the change that can be made, so a locked dimension gets "UnLockCstParam".
  return Starter(parameter->IsLocked() ? "UnLockCstParam" : "LockCstParam", after);
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddEditEquivalentDimensions(KVOCmdAccess* after) {
  return IsDimension(SelectedParameter()) ? Starter("EditEquivalentDimensions", after) : nullptr;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddEditFormulaItem(KVOCmdAccess* after) {
  return IsDimension(SelectedParameter()) ? Starter("EditFormula", after) : nullptr;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddRenameParmItem(KVOCmdAccess* after) {
  // A parameter of any kind can be renamed, whereas the formula and lock items need a dimension.
  return SelectedParameter() ? Starter("RenameParm", after) : nullptr;
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddEditParmItem(KVOCmdAccess* after) {
  KVOBaseUnknown* object = Object();
  // These three kinds are refused by name, and any other object gets the item without further
  // tests.
  if (KVOIPrtBooleanOperation_var(object) || KVOISuSplit_var(object) || KVOIPrtMirror_var(object))
    return nullptr;
  return Starter("EditParmFeature", after);
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddEditComponentItems(KVOCmdAccess* after) {
  KVOIEditComponent_var edit(Object());
  if (!edit) return nullptr;
  // The list is handed over to the caller, and the smart pointer frees it on each way out.
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> components(edit->GetComponents());
  if (!components || components->Size() == 0) return nullptr;
  // The starter is made unlinked, as its header must be found before it may join the chain.
  auto* starter = static_cast<KVOCmdStarter*>(Starter("EditComponent", nullptr));
  KVOCommandHeader* header = starter->GetHeader(1);
  if (!header) {
    // An item left out of the chain would be lost, and the chain cut after it.
    starter->Release();
    return nullptr;
  }
  // The header is told which feature to work on when the menu is built. If the object is no
  // feature or the header is of another class, the item is still added, without this step.
  if (KVOISpecObject_var(Object()))
    if (auto* editHeader = dynamic_cast<KVOPrtEditComponentHeader*>(header))
      editHeader->SetObject(KVOBaseUnknown_var(Object()));
  if (after) after->SetNext(starter);
  return starter;
}

// Offers reordering when the nearest basic tool above the object is a body or an ordered set. The
// object itself is not tested as a tool, because the climb starts at its father.
KVOCmdAccess* KVOZOLTContextualSubMenu::AddReorderItem(KVOCmdAccess* after) {
  KVOISpecObject_var object(Object());
  if (!object) return nullptr;
  KVOIContainer_var container;
  container.Attach(object->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var prtContainer(container);
  KVOISpecObject_var part = prtContainer ? prtContainer->GetPart() : NULL_var;
  KVOBaseUnknown_var tool;
  KVOISpecObject_var father;
  father.Attach(object->GetFather());  // handed over with one reference
  // The climb stops at the part, or runs to the top of the tree when no part was found. For a
  // feature in a group in a body, the group is passed over if it is no basic tool and the body
  // ends the search.
  while (father && !(part && KVOWoxObjectQueries::Same(father.get(), part.get()))) {
    if (KVOIBasicTool_var(father)) {
      tool = father;
      break;
    }
    KVOISpecObject_var next;
    next.Attach(father->GetFather());
    father = next;
  }
  if (!tool) return nullptr;
  const bool body = static_cast<bool>(KVOIMechanicalTool_var(tool));
  // A body needs no further test, while another tool must answer exactly S_OK, so a success code
  // such as S_FALSE refuses the item.
  if (!body && KVOGofSetServices::IsAnOrderedSet(tool.get(), 0) != S_OK) return nullptr;
  return Starter("ReorderFeature", after);
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddUpgradeItem(KVOCmdAccess* after) {
  return KVOIUpgrade_var(Object()) ? Starter("KVOZukUpgrade", after) : nullptr;
}

// Offers the body change for a shape outside any ordered root, unless the object's contextual
// manager refuses.
KVOCmdAccess* KVOZOLTContextualSubMenu::AddChangeBodyItem(KVOCmdAccess* after) {
  KVOBaseUnknown* object = Object();
  KVOIMf3DBehavior_var behavior(object);
  // FAILED tests for error codes, so S_FALSE would still count as a shape here.
  if (!behavior || FAILED(behavior->IsAShape())) return nullptr;
  KVOISpecObject_var orderedRoot;
  KVOGofSetServices::GetOrderedRoot(object, orderedRoot);
  if (orderedRoot) return nullptr;
  // Zero stands when the object has no contextual manager, and the item is then offered.
  int refused = 0;
  if (KVOIDruContextualManager_var contextual = object) contextual->IsAggregated(refused);
  return refused ? nullptr : Starter("KVOTrevelChangeBody", after);
}

KVOCmdAccess* KVOZOLTContextualSubMenu::AddFeatureStructureCmpEditItem(KVOCmdAccess* after) {
  if (!KVOUILevelManager::IRD_PART_COMPARISON()) return nullptr;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  // The item depends on the window in use and not on the object: the current window of the current
  // layout must be a comparison window. A missing layout or window gives no item.
  if (!KVOIUdfComparisonWindow_var(window)) return nullptr;
  return Starter("KVOUdfFeatStructForCompOneShotHdr", after);
}
