// The "view" and "views" reports: a further view of a tool shown in a window of its own, as a workbench
// with a view of its own shows it, and what the tool and the window manager then answer.
#include <ostream>

#include "KVOHalvornReport.h"
#include "KVOIMfViewManager.h"
#include "KVOIPrtPart.h"
#include "KVOIWoxWindowManager.h"
#include "KVOWoxAddViewForTool.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
// The feature named by args[at], else the part's main body.
KVOISpecObject_var ToolOf(KVODocument* document, const std::vector<std::string>& args, std::size_t at,
                          std::string& error) {
  // PartOf receives the error text to fill, so a missing part returns here without setting one.
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return NULL_var;
  // "view" passes at = 1 and "views" passes 0, so "view X" has one argument, 1 <= 1 holds, and the
  // main body is taken.
  if (args.size() <= at) {
    KVOIPrtPart_var prtPart(part.get());
    KVOISpecObject_var body = prtPart ? prtPart->GetMainBody() : NULL_var;
    if (!body) error = "the part has no main body";
    return body;
  }
  KVOListValKVOISpecObject_var features;
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return NULL_var;
  // Aliases are compared exactly and the first match wins, so a later feature with the same alias
  // cannot be reached by name.
  for (const KVOISpecObject_var& feature : features)
    if (KVOHalvornReport::AliasOf(feature.get()) == args[at]) return feature;
  error = "no feature '" + args[at] + "'";
  return NULL_var;
}

// Prints two answers side by side: the current view according to the tool's own view manager, "-"
// when there is none or it fails, and the view names the window manager knows.
void PrintViews(const KVOISpecObject_var& tool, std::ostream& out) {
  KVOIMfViewManager_var views(tool.get());
  KVOUnicodeString current;
  out << "  current view of " << KVOHalvornReport::AliasOf(tool.get()) << ": "
      << (views && SUCCEEDED(views->GetCurrentView(current)) ? current.str() : std::string("-")) << "\n";
  KVOIWoxWindowManager* raw = nullptr;
  KVOZukPrivateServicesAccess::GetWindowManager(raw);
  KVOIWoxWindowManager_var manager;
  manager.Attach(raw);  // GetWindowManager handed over one reference
  KVOListValKVOUnicodeString* names = nullptr;
  out << "  views in windows:";
  // The names are read only after the call succeeded; without a window manager the pointer is
  // still null here and must not be followed.
  if (!manager || FAILED(manager->GetAllViewNames(names)))
    out << " (one window)";
  else
    for (const KVOUnicodeString& name : *names) out << " " << name.str();
  out << "\n";
}

// Shows the view first and prints afterwards, so the printed state is the one that follows the
// change. Arguments are checked before the document is touched.
bool ReportView(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                std::string& error) {
  if (args.empty() || args.size() > 2) {
    error = "give the view, then the tool unless it is the main body";
    return false;
  }
  // The tool is the second argument, after the view name, hence index 1.
  KVOISpecObject_var tool = ToolOf(document, args, 1, error);
  if (!tool) return false;
  const std::string alias = KVOHalvornReport::AliasOf(tool.get());
  if (FAILED(KVOWoxAddViewForTool(tool.get(), KVOUnicodeString(args[0])))) {
    error = alias + " cannot show the view '" + args[0] + "'";
    return false;
  }
  out << "View " << args[0] << " of " << alias << " shown\n";
  PrintViews(tool, out);
  return true;
}

// Prints the same state as the "view" report but shows no view first.
bool ReportViews(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                 std::string& error) {
  if (args.size() > 1) {
    error = "give at most the tool";
    return false;
  }
  KVOISpecObject_var tool = ToolOf(document, args, 0, error);
  if (!tool) return false;
  out << "Views of " << KVOHalvornReport::AliasOf(tool.get()) << ":\n";
  PrintViews(tool, out);
  return true;
}

// The second string gives the arguments as the functions check them: one or two for "view", none
// or one for "views".
const KVOHalvornReport kView("view", "view VIEW [TOOL]", &ReportView);
const KVOHalvornReport kViews("views", "views [TOOL]", &ReportViews);
}  // namespace
