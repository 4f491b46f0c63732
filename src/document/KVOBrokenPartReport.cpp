// The "broken" report: the part's broken-part diagnosis, as the diagnosis of its container's members
// recorded it.
#include <ostream>
#include <string>
#include <vector>

#include "KVOHalvornReport.h"
#include "KVOIDruPartBrokenManage.h"

namespace {
bool ReportBroken(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                  std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  // PartOf was given the error text to fill, so none is set here.
  if (!part) return false;
  if (!args.empty()) {
    error = "usage: report broken";
    return false;
  }
  KVOIDruPartBrokenManage_var diagnosis(part.get());
  if (!diagnosis) {
    error = "the part has no broken-part diagnosis";
    return false;
  }
  unsigned state = 0;
  KVOUnicodeString message;
  diagnosis->GetDiagnosis(state, message);
  // The message is quoted only when there is one: state 2 with the message abc ends in: state 2,
  // "abc"; without a message the line ends after the number.
  out << "Broken-part diagnosis of " << KVOHalvornReport::AliasOf(part.get()) << ": state " << state
      << (message.IsEmpty() ? std::string() : ", \"" + message.str() + "\"") << "\n";
  return true;
}

// ReportBroken is local to this namespace, so the address held by this object is how it gets
// called.
const KVOHalvornReport kBrokenReport("broken", "broken", &ReportBroken);
}  // namespace
