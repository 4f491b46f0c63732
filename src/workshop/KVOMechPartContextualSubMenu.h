#pragma once
// The contextual sub-menu of a part: update of all links, reorder of its children, and, while the
// conversion switch is on, the two conversions.
#include "KVOZOLTContextualSubMenu.h"

class KVOMechPartContextualSubMenu : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartContextualSubMenu();
  ~KVOMechPartContextualSubMenu() override;

  KVOCmdAccess* GetContextualSubMenu() override;
};
