// The "services" report: what the services facade finds from the document's part.
#include <memory>
#include <ostream>

#include "KVODocument.h"
#include "KVOHalvornReport.h"
#include "KVOIAlias.h"
#include "KVOIDocRoots.h"
#include "KVOZOLTServices.h"

namespace {
std::string AliasOf(KVOBaseUnknown* object) {
  if (!object) return "(none)";
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : std::string("(no name)");
}

bool ReportServices(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                    std::string& error) {
  if (!document) {
    error = "no document is open";
    return false;
  }
  KVOIDocRoots_var docRoots(document);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(docRoots ? docRoots->GiveDocRoots() : nullptr);
  if (!roots || roots->Size() < 1) {
    error = "the document has no root";
    return false;
  }
  KVOZOLTServices services((*roots)[1].get());
  KVOIPrtPart_var part = services.Part();
  if (!part) {
    error = "the document holds no part";
    return false;
  }
  KVOZOLTServices onPart(part.get());
  out << "part: " << AliasOf(part.get()) << "\n";
  KVOISpecObject_var current = onPart.CurrentFeature();
  out << "current feature: " << AliasOf(current.get()) << "\n";
  out << "main body: " << AliasOf(onPart.MainTool().get()) << "\n";
  // The body the user works in: the one of the current feature.
  out << "current body: " << AliasOf(KVOZOLTServices(current.get()).CurrentTool().get()) << "\n";
  // The visible public bodies are those of the part the current editor edits.
  KVOListValKVOISpecObject_var tools;
  out << "visible public bodies:";
  if (FAILED(KVOZOLTServices::GetVisiblePublicTools(tools)))
    out << " (no edited part)";
  else if (tools.Size() == 0)
    out << " (none)";
  const char* separator = " ";
  for (const KVOISpecObject_var& tool : tools) {
    out << separator << AliasOf(tool.get());
    separator = ", ";
  }
  out << "\n";
  return true;
}

const KVOHalvornReport kServicesReport("services", "services", &ReportServices);
}  // namespace
