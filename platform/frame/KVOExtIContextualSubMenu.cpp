#include "KVOExtIContextualSubMenu.h"

#include "KVOCmdAccess.h"

KVO_IMPLEMENT_CLASS(KVOExtIContextualSubMenu, Implementation, KVOBaseUnknown)

KVOExtIContextualSubMenu::KVOExtIContextualSubMenu() = default;

KVOExtIContextualSubMenu::~KVOExtIContextualSubMenu() {
  KVOCmdAccess::ReleaseChain(_menu);
}

// A copy builds its own chains: the items stay with the sub-menu that made them.
KVOExtIContextualSubMenu::KVOExtIContextualSubMenu(const KVOExtIContextualSubMenu& other)
    : KVOBaseUnknown(other) {}

KVOExtIContextualSubMenu& KVOExtIContextualSubMenu::operator=(const KVOExtIContextualSubMenu&) {
  return *this;
}

KVOCmdAccess* KVOExtIContextualSubMenu::GetContextualSubMenu() {
  Init();
  return _menu;
}
