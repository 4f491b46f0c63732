/*
 * Gives a separator its line in a dump, the word separator followed by the node's name.
 */
#include "KVOCmdSeparator.h"

KVO_IMPLEMENT_CLASS(KVOCmdSeparator, Implementation, KVOCmdAccess)

KVOCmdSeparator::KVOCmdSeparator(const KVOString& name, int persistence) : KVOCmdAccess(name, persistence) {}
KVOCmdSeparator::~KVOCmdSeparator() = default;

void KVOCmdSeparator::DumpLine(std::ostream& out) const {
  out << "separator " << GetName().str();
}
