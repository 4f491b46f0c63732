/*
 * Builds a short menu of two fixed items followed by two conversions that depend on a switch. The
 * items are chained through last in the order of the calls.
 */
#include "KVOMechPartContextualSubMenu.h"

#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartContextualSubMenu, DataExtension, KVOExtIContextualSubMenu,
                        "MechanicalPart")
KVO_TIE(KVOIContextualSubMenu, KVOMechPartContextualSubMenu)

KVOMechPartContextualSubMenu::KVOMechPartContextualSubMenu() = default;
KVOMechPartContextualSubMenu::~KVOMechPartContextualSubMenu() = default;

KVOCmdAccess* KVOMechPartContextualSubMenu::GetContextualSubMenu() {
  RemoveOldChain();
  KVOCmdAccess* last = nullptr;
  AppendStarter("UpdateAllLink", last);
  AppendStarter("KVOZukReorderChildrenHdr", last);
  // The switch is read when the menu is asked for, so a change shows the next time the menu is
  // built.
  for (const char* conversion : {"KVOZukConvertToShapeBody", "KVOGuiConvertOldContextualFeatHdr"})
    if (KVOUILevelManager::CustomerConversion()) AppendStarter(conversion, last);
  return _menu;
}
