/*
 * Keeps the names, links and live count of tree nodes; chains are walked in a loop, and Dump
 * reaches deeper levels through DumpBelow.
 */
#include "KVOCmdAccess.h"

KVO_IMPLEMENT_CLASS(KVOCmdAccess, Implementation, KVOBaseUnknown)

KVOCmdAccess::KVOCmdAccess(const KVOString& name, int persistence) : _name(name), _persistence(persistence) {
  AddRef();  // the creation reference
  ++_live;
}

KVOCmdAccess::~KVOCmdAccess() {
  --_live;
}

void KVOCmdAccess::ReleaseChain(KVOCmdAccess* first) {
  while (first) {
    KVOCmdAccess* next = first->_next;
    // Unlinked before the release, so a node that others still hold does not point to one that may
    // be gone.
    first->_next = nullptr;
    first->Release();
    first = next;
  }
}

void KVOCmdAccess::Dump(const KVOCmdAccess* first, std::ostream& out, int depth) {
  for (const KVOCmdAccess* node = first; node; node = node->GetNext()) {
    out << std::string(2 * depth, ' ');
    node->DumpLine(out);
    if (!node->_customerName.IsEmpty()) out << " customer " << node->_customerName.str();
    if (!node->_anchorName.IsEmpty()) out << " anchor " << node->_anchorName.str();
    out << '\n';
    node->DumpBelow(out, depth + 1);
  }
}
