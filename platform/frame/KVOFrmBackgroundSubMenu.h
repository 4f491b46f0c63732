#pragma once
// The frame's own contextual sub-menu, on late type "KVOFrmViewerBackground" (the empty space of a
// viewer): paste, then the viewing commands. It is rebuilt at every request.
#include "KVOFecContextualSubMenu.h"

class KVOFrmBackgroundSubMenu : public KVOFecContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOFrmBackgroundSubMenu();
  ~KVOFrmBackgroundSubMenu() override;

 protected:
  void Init() override;
};
