// The "start" report: starts the header of that identifier as a user's pick would, then prints what it
// asked the platform for, the library, the command class and the argument, and whether a command was
// made or why not.
#include <ostream>

#include "KVOCommandHeader.h"
#include "KVOCreateExternalObject.h"
#include "KVOHalvornReport.h"
#include "KVOPrtWksHeaderTable.h"

namespace {
bool ReportStart(KVODocument*, const std::vector<std::string>& args, std::ostream& out, std::string& error) {
  if (args.size() != 1) {
    error = "start needs a header identifier";
    return false;
  }
  KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(args[0].c_str());
  if (!header) {
    error = "no header '" + args[0] + "'";
    return false;
  }
  const size_t before = KVOGetExternalObjectRecords().size();
  const bool started = header->StartCommand() != nullptr;
  const auto& records = KVOGetExternalObjectRecords();
  if (records.size() == before) out << args[0] << ": asked nothing";
  for (size_t i = before; i < records.size(); ++i)
    out << args[0] << ": asked " << records[i].library << " for " << records[i].className << " with "
        << KVOPrtWksHeaderTable::DescribeArgument(records[i].data);
  out << (started ? ", started\n" : ", " + header->GetLastError() + "\n");
  return true;
}

const KVOHalvornReport kStart("start", "start HEADER", &ReportStart);
}  // namespace
