// The "highlight" and "action" reports: what a command shows of the selected feature and what it does
// with it, as the user sees it.
#include <ostream>

#include "KVOCSO.h"
#include "KVOHSO.h"
#include "KVOHalvornReport.h"
#include "KVOIAlias.h"
#include "KVOISO.h"
#include "KVOISpecObject.h"
#include "KVOWoxActionServices.h"
#include "KVOZOLTCSOAnalyse.h"
#include "KVOZOLTForHL.h"
#include "KVOZOLTPathAnalyse.h"

namespace {
const unsigned kActAndJournal = KVOWoxActionServices::Perform | KVOWoxActionServices::Journal;

// Falls back to the class name when the object has no alias interface. The object itself must not
// be null.
std::string NameOf(KVOBaseUnknown* object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : std::string(object->GetImpl(1)->IsA());
}

std::string PathNameOf(const KVOPathElement* path) {
  KVOUnicodeString name;
  KVOZOLTPathAnalyse(path).PathName(name, -1);
  return name.str();
}

// The selection's first path, down to its deepest feature; null with the reason when nothing is selected.
KVOClassHandle<KVOPathElement> SelectedPath(std::string& error) {
  // The search fills a raw pointer, which the handle takes over only on success; an empty handle
  // then sets the error text.
  KVOPathElement* out = nullptr;
  KVOClassHandle<KVOPathElement> path;
  if (SUCCEEDED(KVOZOLTCSOAnalyse::CSOSearch(&out, IID_KVOISpecObject))) path.Attach(out);
  if (!path) error = "no feature is selected";
  return path;
}

// Elements count from 1. One that is a path prints as its path name, another as its class name.
void PrintSet(const KVOSO* set, std::ostream& out) {
  out << set->GetSize() << " element(s)\n";
  for (int i = 1; i <= set->GetSize(); ++i) {
    KVOBaseUnknown* element = set->GetElement(i);
    auto* path = dynamic_cast<KVOPathElement*>(element->GetImpl(0));
    out << "  " << (path ? PathNameOf(path) : std::string(element->GetImpl(1)->IsA())) << "\n";
  }
}

// The table entry named by the only argument; null when there is none.
template <class Entry, size_t N>
const Entry* Named(const Entry (&table)[N], const std::vector<std::string>& args) {
  // The size is tested before the first argument is read, so an empty list is simply no match, and
  // so are two or more arguments.
  for (const Entry& entry : table)
    if (args.size() == 1 && args[0] == entry.name) return &entry;
  return nullptr;
}

struct SetKind {
  const char* name;
  KVOZOLTForHL::SOType type;
  bool showsObjects;  // interactive sets show the feature itself, the others take its path
};
const SetKind kSets[] = {{"cso", KVOZOLTForHL::CSO, false},
                         {"hso", KVOZOLTForHL::HSO, false},
                         {"iso", KVOZOLTForHL::ISO, true},
                         {"furtive", KVOZOLTForHL::FurtiveISO, true}};

// The two interactive sets share GetISO, which is told by the type which of them is wanted.
KVOSO* SetOf(KVOZOLTForHL& highlighter, KVOZOLTForHL::SOType type) {
  if (type == KVOZOLTForHL::CSO) return highlighter.GetCSO();
  if (type == KVOZOLTForHL::HSO) return highlighter.GetHSO();
  return highlighter.GetISO(type);
}

// Lights the selection in the chosen set, prints the set, unlights and prints it again, so the
// report shows what the highlighting put there and what is left afterwards. On false the reason is
// in error, though the selected path may already have been printed.
bool ReportHighlight(KVODocument*, const std::vector<std::string>& args, std::ostream& out,
                     std::string& error) {
  const SetKind* kind = Named(kSets, args);
  if (!kind) {
    error = "give the set to highlight in: cso, hso, iso or furtive";
    return false;
  }
  KVOClassHandle<KVOPathElement> path = SelectedPath(error);
  if (!path) return false;
  out << "selected path: " << PathNameOf(path.get()) << "\n";
  KVOZOLTForHL highlighter(kind->type);
  KVOSO* set = SetOf(highlighter, kind->type);
  if (!set) {
    error = std::string("there is no ") + kind->name;
    return false;
  }
  if (kind->showsObjects)
    highlighter.Highlight(KVOZOLTPathAnalyse(path.get()).GetLeaf().get(), 1);
  else
    highlighter.Highlight(path.get(), 1);
  out << "highlighted, " << kind->name << " holds ";
  PrintSet(set, out);
  highlighter.Unlight();
  out << "unlit, " << kind->name << " holds ";
  PrintSet(set, out);
  return true;
}

// The text in done serves both outcomes: "made current" ends the success line and also completes
// "cannot be made current".
struct Action {
  const char* name;
  HRESULT (KVOWoxActionServices::*act)(unsigned);
  const char* done;
};
const Action kActions[] = {{"activate", &KVOWoxActionServices::Activate, "activated"},
                           {"deactivate", &KVOWoxActionServices::Deactivate, "deactivated"},
                           {"current", &KVOWoxActionServices::SetAsCurrent, "made current"}};

// Applies the chosen member function to the deepest selected feature. The argument is checked
// before the selection is searched, so a wrong action name is reported even when nothing is
// selected.
bool ReportAction(KVODocument*, const std::vector<std::string>& args, std::ostream& out, std::string& error) {
  const Action* action = Named(kActions, args);
  if (!action) {
    error = "give the action: activate, deactivate or current";
    return false;
  }
  KVOClassHandle<KVOPathElement> path = SelectedPath(error);
  if (!path) return false;
  KVOBaseUnknown_var feature = KVOZOLTPathAnalyse(path.get()).GetLeaf();
  KVOWoxActionServices services(feature.get());
  // The outer parentheses are needed because a call binds tighter than the .* operator; -> binds
  // tighter still and takes the function from the table entry first.
  if (FAILED((services.*action->act)(kActAndJournal))) {
    error = NameOf(feature.get()) + " cannot be " + action->done;
    return false;
  }
  out << NameOf(feature.get()) << " " << action->done << "\n";
  return true;
}

// These objects are built during static initialization from a name, a usage text and a function.
// The report functions are reached through them and are not called directly here.
const KVOHalvornReport kHighlight("highlight", "highlight cso|hso|iso|furtive", &ReportHighlight);
const KVOHalvornReport kAction("action", "action activate|deactivate|current", &ReportAction);
}  // namespace
