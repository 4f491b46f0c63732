#pragma once
// The contextual sub-menu of a body: its edition, the boolean operations it may still enter, show and
// hide of its components, its views, reorder, output and conversion to a hybrid body.
#include "KVOZOLTContextualSubMenu.h"

class KVOPrtToolContextualSubMenu : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOPrtToolContextualSubMenu();
  ~KVOPrtToolContextualSubMenu() override;

  KVOCmdAccess* GetContextualSubMenu() override;

 protected:
  void Init() override;
};
