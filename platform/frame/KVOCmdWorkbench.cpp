/*
 * Adds one menu bar to a container, released on replacement or destruction and dumped after the
 * children.
 */
#include "KVOCmdWorkbench.h"

KVO_IMPLEMENT_CLASS(KVOCmdWorkbench, Implementation, KVOCmdContainer)

KVOCmdWorkbench::KVOCmdWorkbench(const KVOString& name, int persistence)
    : KVOCmdContainer(name, persistence) {}
KVOCmdWorkbench::~KVOCmdWorkbench() {
  SetMenu(nullptr);
}

void KVOCmdWorkbench::SetMenu(KVOCmdContainer* menuBar) {
  // Setting the same menu bar again must not release it while it stays in the slot.
  if (_menu == menuBar) return;
  if (_menu) _menu->Release();
  _menu = menuBar;
}

void KVOCmdWorkbench::DumpBelow(std::ostream& out, int depth) const {
  KVOCmdContainer::DumpBelow(out, depth);
  if (!_menu) return;
  out << std::string(2 * depth, ' ') << "menu bar\n";
  Dump(_menu, out, depth + 1);
}
