// The "pick" report: a pick in the viewer that shows the part, at the reps the names lead to, decoded
// into the path of what it met, and the reps that highlight that path.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "KVOGraphicPathElement.h"
#include "KVOHalvornReport.h"
#include "KVOPickPath.h"
#include "KVORepPath.h"
#include "KVOSpecFeature.h"
#include "KVOViewer.h"

namespace {
// An element by its alias, or by its late type when it has none (B-Rep elements).
std::string NameOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (f && f->GetAlias().IsEmpty()) return f->GetType();
  return KVOHalvornReport::AliasOf(object);
}

std::string Spelled(const KVOPathElement& path) {
  KVOPathElement walk(path);
  std::string out;
  for (int i = 1; i <= walk.GetSize(); ++i) {
    KVOBaseUnknown* element = walk.GetElement(i);
    out += (i > 1 ? "/" : "") + NameOf(element);
    walk.FindElement(element);
    for (int b = 1; b <= walk.GetBrotherCount(); ++b) out += " + " + NameOf(walk.GetBrotherElement(b));
  }
  return out;
}

std::vector<std::string> Names(const std::string& text) {
  std::vector<std::string> names;
  std::stringstream in(text);
  for (std::string name; std::getline(in, name, '/');) names.push_back(name);
  return names;
}

bool ReportPick(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                std::string& error) {
  const bool flat = args.size() == 2 && args[0] == "flat";
  if (args.size() != 1 && !flat) {
    error = "usage: report pick [flat] NAME/NAME/...";
    return false;
  }
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOViewer* viewer = nullptr;
  for (KVOViewer* v : KVOViewer::GetViewers())
    if (!viewer && KVOIdentityOf(v->GetRoot()) == KVOIdentityOf(part.get())) viewer = v;
  if (!viewer) {
    error = "no viewer shows the part";
    return false;
  }
  const std::string& at = args.back();
  KVOGraphicPathElement path;
  if (FAILED(viewer->PickByName(Names(at), path, flat ? 3 : 0))) {
    error = "nothing the viewer shows is at " + at;
    return false;
  }
  out << "pick at " << at << (flat ? ", no B-Rep element" : "") << ":\n  decoded " << Spelled(path) << "\n";
  KVORepPath reps;
  const HRESULT shown = viewer->Highlight(path, reps);
  out << "  highlight";
  if (FAILED(shown)) out << " refused";
  for (int i = 0; i < reps.Size(); ++i) out << (i ? "/" : " ") << KVOViewer::RepName(reps.GetRep(i));
  out << "\n";
  return true;
}

const KVOHalvornReport kPickReport("pick", "pick [flat] NAME/NAME/...", &ReportPick);
}  // namespace
