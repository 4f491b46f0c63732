// The "services" report: what the services facade finds from the document's part.
#include <ostream>

#include "KVOHalvornReport.h"
#include "KVOZOLTServices.h"

namespace {
bool ReportServices(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                    std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOZOLTServices onPart(part.get());
  out << "part: " << KVOHalvornReport::AliasOf(part.get()) << "\n";
  KVOISpecObject_var current = onPart.CurrentFeature();
  out << "current feature: " << KVOHalvornReport::AliasOf(current.get()) << "\n";
  out << "main body: " << KVOHalvornReport::AliasOf(onPart.MainTool().get()) << "\n";
  // The body the user works in: the one of the current feature.
  out << "current body: " << KVOHalvornReport::AliasOf(KVOZOLTServices(current.get()).CurrentTool().get())
      << "\n";
  // The visible public bodies are those of the part the current editor edits.
  KVOListValKVOISpecObject_var tools;
  out << "visible public bodies:";
  if (FAILED(KVOZOLTServices::GetVisiblePublicTools(tools)))
    out << " (no edited part)";
  else if (tools.Size() == 0)
    out << " (none)";
  const char* separator = " ";
  for (const KVOISpecObject_var& tool : tools) {
    out << separator << KVOHalvornReport::AliasOf(tool.get());
    separator = ", ";
  }
  out << "\n";
  return true;
}

const KVOHalvornReport kServicesReport("services", "services", &ReportServices);
}  // namespace
