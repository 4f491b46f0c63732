#pragma once
// The contextual sub-menu of a mechanical set (reorder of its children, then reorder) and of any other
// mechanical element (reorder only).
#include "KVOZOLTContextualSubMenu.h"

class KVOMechaSetContextualSubMenu : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOMechaSetContextualSubMenu();
  ~KVOMechaSetContextualSubMenu() override;

  KVOCmdAccess* GetContextualSubMenu() override;
};
