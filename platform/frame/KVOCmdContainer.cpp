/*
 * Keeps a chain of items and a list of views under one node and prints both; the destructor
 * releases the chain.
 */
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

HRESULT KVOCmdContainer::AddChild(KVOCmdAccess* item, const KVOString& anchor) {
  if (!item) return E_INVALIDARG;
  item->SetAnchorName(anchor);
  if (!_child) {
    _child = item;
    return S_OK;
  }
  // In a chain A, B, adding X and then Y at A gives A, X, Y, B: Y moves past X, whose anchor name
  // is A.
  KVOCmdAccess* after = nullptr;
  KVOCmdAccess* last = _child;
  for (KVOCmdAccess* at = _child; at; at = at->GetNext()) {
    last = at;
    if (!after && at->GetName() == anchor) after = at;
  }
  if (!after) after = last;
  while (after->GetNext() && after->GetNext()->GetAnchorName() == anchor) after = after->GetNext();
  // The item takes over the rest of the chain first; linked the other way round, that rest would
  // be lost.
  item->SetNext(after->GetNext());
  after->SetNext(item);
  return S_OK;
}
