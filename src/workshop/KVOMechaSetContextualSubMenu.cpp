/*
 * Builds one menu for two late types, telling them apart when the menu is asked for.
 */
#include "KVOMechaSetContextualSubMenu.h"

KVO_IMPLEMENT_EXTENSION(KVOMechaSetContextualSubMenu, DataExtension, KVOBaseUnknown, "MechanicalSet",
                        "MechanicalElement")
KVO_TIE(KVOIContextualSubMenu, KVOMechaSetContextualSubMenu)

KVOMechaSetContextualSubMenu::KVOMechaSetContextualSubMenu() = default;
KVOMechaSetContextualSubMenu::~KVOMechaSetContextualSubMenu() = default;

KVOCmdAccess* KVOMechaSetContextualSubMenu::GetContextualSubMenu() {
  RemoveOldChain();
  KVOCmdAccess* last = nullptr;
  // Only a set has children to reorder. The test looks at the extended object, since this same
  // class also serves "MechanicalElement".
  if (Object()->IsAKindOf("MechanicalSet")) AppendStarter("KVOZukReorderChildrenHdr", last);
  AppendStarter("ReorderFeature", last);
  return _menu;
}
