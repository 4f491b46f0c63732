// The "broken" report: the part's broken-part diagnosis, and a diagnosis set for it, as the diagnosis of
// its container's members records one. The part's envelopes choose their letter when first asked for:
// a diagnosis set once a viewer has shown the part changes nothing that is shown.
#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "KVOEPartBrokenManage.h"
#include "KVOHalvornReport.h"
#include "KVOIDruPartBrokenManage.h"

namespace {
bool ReportBroken(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                  std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOIDruPartBrokenManage_var diagnosis(part.get());
  auto* record = diagnosis ? KVOImplAs<KVOEPartBrokenManage>(diagnosis.get()) : nullptr;
  if (!record) {
    error = "the part has no broken-part diagnosis";
    return false;
  }
  if (!args.empty()) {
    char* end = nullptr;
    errno = 0;
    const unsigned long state = std::strtoul(args[0].c_str(), &end, 10);
    if (args[0].empty() || args[0][0] == '-' || *end || errno || state > 0xffffffffu) {
      error = "a broken-part state is a whole number: not '" + args[0] + "'";
      return false;
    }
    std::string message;
    for (size_t i = 1; i < args.size(); ++i) message += (i > 1 ? " " : "") + args[i];
    record->SetDiagnosis(static_cast<unsigned>(state), KVOUnicodeString(message));
  }
  unsigned state = 0;
  KVOUnicodeString message;
  diagnosis->GetDiagnosis(state, message);
  out << "Broken-part diagnosis of " << KVOHalvornReport::AliasOf(part.get()) << ": state " << state
      << (message.IsEmpty() ? std::string() : ", \"" + message.str() + "\"") << "\n";
  return true;
}

const KVOHalvornReport kBrokenReport("broken", "broken [STATE [MESSAGE...]]", &ReportBroken);
}  // namespace
