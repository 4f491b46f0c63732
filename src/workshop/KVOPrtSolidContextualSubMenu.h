#pragma once
// The contextual sub-menu of 3D geometry: the graphic-property reset of a plain element, the activity
// and isolation of an import, the link items of a linked element, and its positioning.
#include "KVOZOLTContextualSubMenu.h"

class KVO_EXPORT KVOPrtSolidContextualSubMenu : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOPrtSolidContextualSubMenu();
  KVOPrtSolidContextualSubMenu(const KVOPrtSolidContextualSubMenu& other);
  KVOPrtSolidContextualSubMenu& operator=(const KVOPrtSolidContextualSubMenu& other);
  ~KVOPrtSolidContextualSubMenu() override;

  // A new sub-menu, unreferenced, as the dictionary makes its extensions.
  static KVOBaseUnknown* CreateItself();

  KVOCmdAccess* GetContextualSubMenu() override;
};
