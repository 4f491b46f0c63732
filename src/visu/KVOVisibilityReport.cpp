// The "visibility" report: each feature of the part with its visibility in 3D, its father in the
// visualisation hierarchy and its path.
#include <cstdio>
#include <ostream>
#include <string>

#include "KVOHalvornReport.h"
#include "KVOHandle.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIPathAccess.h"
#include "KVOIVisuHierarchy.h"
#include "KVOPathElement.h"

namespace {
// Gives "-" for a feature that does not answer the interface, which keeps it apart from one that
// answers but is hidden.
std::string Visibility(KVOBaseUnknown* feature) {
  KVOIMechanicalVisu_var visu(feature);
  if (!visu) return "-";
  const HRESULT hr = visu->Is3DVisible();
  if (hr == S_OK) return "visible";
  // S_FALSE is a success code, so a SUCCEEDED test would merge hidden with visible; both codes are
  // compared exactly.
  if (hr == S_FALSE) return "hidden";
  // The longest text takes 20 characters and the final null, which fits in 32.
  char code[32];
  std::snprintf(code, sizeof code, "unknown (0x%08X)", static_cast<unsigned>(hr));
  return code;
}

// "-" stands for a feature without the hierarchy interface; a null father goes to AliasOf instead.
std::string Father(KVOBaseUnknown* feature) {
  KVOIVisuHierarchy_var hierarchy(feature);
  if (!hierarchy) return "-";
  KVOISpecObject_var father;
  father.Attach(hierarchy->GetFather());  // handed over with one reference
  return KVOHalvornReport::AliasOf(father.get());
}

// Joins the aliases from the first path element to the last with slashes, so elements A, B and C
// give "A/B/C". A feature without path access, or whose access gives no path, yields "-".
std::string Path(KVOBaseUnknown* feature) {
  KVOIPathAccess_var access(feature);
  KVOClassHandle<KVOPathElement> path;
  if (access) path.Attach(access->GetPath());  // handed over with one reference
  if (!path) return "-";
  std::string names;
  // Path elements are numbered from 1.
  for (int i = 1; i <= path->GetSize(); ++i) {
    if (i > 1) names += '/';
    names += KVOHalvornReport::AliasOf(path->GetElement(i));
  }
  return names;
}

bool ReportVisibility(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                      std::string& error) {
  KVOListValKVOISpecObject_var features;
  // Checked before the heading is written, so a failure leaves the output untouched.
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  out << "visibility in 3D, visualisation father, path:\n";
  for (const KVOISpecObject_var& feature : features)
    out << "  " << KVOHalvornReport::AliasOf(feature.get()) << ": " << Visibility(feature) << ", father "
        << Father(feature) << ", path " << Path(feature) << "\n";
  return true;
}

const KVOHalvornReport kVisibilityReport("visibility", "visibility", &ReportVisibility);
}  // namespace
