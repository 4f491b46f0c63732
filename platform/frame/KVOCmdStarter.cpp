/*
 * Ties a node to a command header by name; the header is looked up on each GetHeader call, not
 * kept.
 */
#include "KVOCmdStarter.h"

#include "KVOCommandHeader.h"

KVO_IMPLEMENT_CLASS(KVOCmdStarter, Implementation, KVOCmdAccess)

KVOCmdStarter::KVOCmdStarter(const KVOString& name, int persistence) : KVOCmdAccess(name, persistence) {}
KVOCmdStarter::~KVOCmdStarter() = default;

void KVOCmdStarter::SetCommand(const KVOString& headerName, int) {
  _command = headerName;
}

KVOCommandHeader* KVOCmdStarter::GetHeader(int) const {
  return _command.IsEmpty() ? nullptr : KVOCommandHeader::GetHeaderFromList(_command);
}

void KVOCmdStarter::DumpLine(std::ostream& out) const {
  out << "starter " << GetName().str();
  if (_command.IsEmpty()) {
    out << " (no command)";
    return;
  }
  // The command is printed when it differs from the node's name: S with command C gives "starter S
  // -> C", with command S just "starter S".
  if (_command != GetName()) out << " -> " << _command.str();
  KVOCommandHeader* header = GetHeader(1);
  if (!header) {
    out << " (no header)";
    return;
  }
  out << (header->IsAvailable() ? " available" : " unavailable");
  if (!header->GetVisibility()) out << " hidden";
}
