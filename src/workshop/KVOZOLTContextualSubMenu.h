#pragma once
// The base of the part's contextual sub-menus. Each sub-menu rebuilds its whole chain at every request:
// it releases the chain of the last request (RemoveOldChain), appends starters, separators and the items
// of the builders below, and keeps the new first item in _menu. The chain kept goes with the sub-menu.
//
// A builder makes one starter, named after the command header it starts, when its condition holds for
// the object the sub-menu extends; it links the given item (when not null) to it and answers it, or
// answers null and makes nothing.
#include "KVOFecContextualSubMenu.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOZOLTContextualSubMenu : public KVOFecContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTContextualSubMenu();
  ~KVOZOLTContextualSubMenu() override;

  // 1 when the object's part is the part UI-active in the current editor, else 0.
  static int IsInUIActive(KVOBaseUnknown* object);

 protected:
  // Releases the kept chain, each item unlinked before it goes; the kept first item is null after.
  void RemoveOldChain();
  // Links last to the item (when both are there) and records it as the chain's last item, and its
  // first while the chain is empty; a null item changes nothing.
  void Append(KVOCmdAccess* item, KVOCmdAccess*& last);
  void AppendStarter(const char* name, KVOCmdAccess*& last);
  void AppendSeparator(const char* name, KVOCmdAccess*& last);
  // The feature the sub-menu extends.
  KVOBaseUnknown* Object() { return GetImpl(0); }

  KVOCmdAccess* AddActiveInactiveItem(KVOCmdAccess* after);
  KVOCmdAccess* AddIsolateItem(KVOCmdAccess* after);
  KVOCmdAccess* AddUpdateLinkItem(KVOCmdAccess* after);
  KVOCmdAccess* AddLockParamItem(KVOCmdAccess* after);
  KVOCmdAccess* AddEditEquivalentDimensions(KVOCmdAccess* after);
  KVOCmdAccess* AddEditFormulaItem(KVOCmdAccess* after);
  KVOCmdAccess* AddRenameParmItem(KVOCmdAccess* after);
  KVOCmdAccess* AddEditParmItem(KVOCmdAccess* after);
  KVOCmdAccess* AddEditComponentItems(KVOCmdAccess* after);
  KVOCmdAccess* AddReorderItem(KVOCmdAccess* after);
  KVOCmdAccess* AddUpgradeItem(KVOCmdAccess* after);
  KVOCmdAccess* AddChangeBodyItem(KVOCmdAccess* after);
  KVOCmdAccess* AddFeatureStructureCmpEditItem(KVOCmdAccess* after);

 private:
  // A new starter of that header, linked after the given item when there is one.
  static KVOCmdAccess* Starter(const char* name, KVOCmdAccess* after);
};
