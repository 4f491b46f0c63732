/*
 * Builds the item chain from a list of names, where "-" makes a separator and another name makes a
 * starter for the command of that name.
 */
#include "KVOFrmBackgroundSubMenu.h"

#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"

KVO_IMPLEMENT_EXTENSION(KVOFrmBackgroundSubMenu, DataExtension, KVOFecContextualSubMenu,
                        "KVOFrmViewerBackground")
KVO_TIE(KVOIContextualSubMenu, KVOFrmBackgroundSubMenu)

KVOFrmBackgroundSubMenu::KVOFrmBackgroundSubMenu() = default;
KVOFrmBackgroundSubMenu::~KVOFrmBackgroundSubMenu() = default;

void KVOFrmBackgroundSubMenu::Init() {
  KVOCmdAccess::ReleaseChain(_menu);
  // UpdateFirstAndLast sets the head only while it is null, so the head must be cleared once the
  // old chain is released.
  _menu = nullptr;
  KVOCmdAccess* last = nullptr;
  for (const char* name : {"Paste", "-", "ReframeOnSelection", "CenterGraph"}) {
    KVOCmdAccess* item;
    if (name[0] == '-') {
      item = new KVOCmdSeparator("Separator0", 2);
    } else {
      auto* starter = new KVOCmdStarter(name, 2);
      starter->SetCommand(name, 0);
      item = starter;
    }
    if (last) last->SetNext(item);
    UpdateFirstAndLast(item, _menu, last);
  }
}
