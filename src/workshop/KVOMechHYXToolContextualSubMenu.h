#pragma once
// The contextual sub-menu of a geometrical set: its edition, the activity of its components, body
// changes and sorting, visualisation groups, show and hide, conversions and reorder.
#include "KVOZOLTContextualSubMenu.h"

class KVOMechHYXToolContextualSubMenu : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOMechHYXToolContextualSubMenu();
  ~KVOMechHYXToolContextualSubMenu() override;

  KVOCmdAccess* GetContextualSubMenu() override;
};
