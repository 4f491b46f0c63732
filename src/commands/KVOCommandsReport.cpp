// The "driver" report: the document's part updated through the update driver, as the update command
// runs it, and the features its errors left, indented by depth.
#include <ostream>

#include "KVOHalvornReport.h"
#include "KVOUpdateUI.h"

namespace {
struct Option {
  const char* name;
  HRESULT (KVOUpdateUI::*set)(int);
};
const Option kOptions[] = {{"progress", &KVOUpdateUI::SetProgressArg},
                           {"continue", &KVOUpdateUI::SetUpdateContinueArg},
                           {"follow", &KVOUpdateUI::SetUpdateVisuArg}};

bool ReportUpdate(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                  std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOClassHandle<KVOUpdateUI> driver(new KVOUpdateUI);
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->SetUpdateAllArg(0);
  // Unnamed options are off, as far as the caller decides.
  for (const Option& option : kOptions) (driver.get()->*option.set)(0);
  for (const std::string& arg : args) {
    const Option* named = nullptr;
    for (const Option& option : kOptions)
      if (arg == option.name) named = &option;
    if (!named) {
      error = "'" + arg + "' is no option: give progress, continue or follow";
      return false;
    }
    (driver.get()->*named->set)(1);
  }
  driver->AddElement(KVOBaseUnknown_var(part.get()));
  driver->Run();
  KVOListValKVOBaseUnknown_var features;
  KVOListValKVOUnicodeString names;
  driver->GetErrorFeatures(features, names, nullptr);
  out << "Update of " << KVOHalvornReport::AliasOf(part.get())
      << " through the driver: " << (part->IsUpToDate(nullptr) ? "up to date" : "not up to date")
      << (driver->UpdateStoped() ? ", stopped" : "") << "\n";
  // What the run left to update shows how far it went.
  KVOListValKVOISpecObject_var all;
  if (!KVOHalvornReport::FeaturesOf(document, all, error)) return false;
  out << "  not up to date:";
  int left = 0;
  for (const KVOISpecObject_var& f : all)
    if (!f->IsUpToDate(nullptr)) out << (left++ ? ", " : " ") << KVOHalvornReport::AliasOf(f.get());
  out << (left ? "\n" : " (none)\n");
  out << "  " << names.Size() << " feature(s) in error\n";
  for (const KVOUnicodeString& name : names) out << "    " << name.str() << "\n";
  driver->CreateReport(KVOUpdateUI::PanelReport);
  return true;
}

const KVOHalvornReport kDriverReport("driver", "driver [progress] [continue] [follow]", &ReportUpdate);
}  // namespace
