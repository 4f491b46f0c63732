#include "KVOCmdContainer.h"

KVO_IMPLEMENT_CLASS(KVOCmdContainer, Implementation, KVOCmdAccess)

KVOCmdContainer::KVOCmdContainer(const KVOString& name, int persistence) : KVOCmdAccess(name, persistence) {}
KVOCmdContainer::~KVOCmdContainer() {
  ReleaseChain(_child);
}

void KVOCmdContainer::AddView(int visibility, int position) {
  _views.emplace_back(visibility, position);
}

void KVOCmdContainer::DumpLine(std::ostream& out) const {
  out << Kind() << ' ' << GetName().str();
  for (const auto& [visibility, position] : _views) out << " view (" << visibility << ", " << position << ')';
}

void KVOCmdContainer::DumpBelow(std::ostream& out, int depth) const {
  Dump(_child, out, depth);
}
