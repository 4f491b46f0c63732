// The "shapes" report: for each feature of the part that has graphic properties, its top shape body,
// the element that owns its vis properties in its linear body, and whether it or a parent hides it.
#include <memory>
#include <ostream>

#include "KVODocument.h"
#include "KVOHalvornReport.h"
#include "KVOIAlias.h"
#include "KVOIDescendants.h"
#include "KVOIDocRoots.h"
#include "KVOIVisProperties.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTServices.h"

namespace {
std::string NameOf(KVOBaseUnknown* object, const char* none) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : std::string(none);
}

std::string OwnerOf(KVOBaseUnknown* feature) {
  KVOBaseUnknown_var owner;
  const HRESULT hr = KVOWoxServicesForLinearBody::GetOwnerForVisProperties(feature, owner, -1);
  if (hr == S_OK) return NameOf(owner, "?");
  return hr == S_FALSE ? "itself" : "-";
}

std::string VisibilityOf(KVOBaseUnknown* feature) {
  KVOShowAttribut show = KVOShow;
  KVOBaseUnknown_var hider;
  if (FAILED(KVOWoxShapeBodyServices::GetVisibilityStatus(feature, show, hider))) return "unknown";
  if (show == KVOShow) return "shown";
  return hider ? "hidden by " + NameOf(hider, "?") : std::string("hidden");
}

bool ReportShapeBodies(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                       std::string& error) {
  KVOIDocRoots_var docRoots(document);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(docRoots ? docRoots->GiveDocRoots() : nullptr);
  const KVOIPrtPart_var part =
      roots && roots->Size() >= 1 ? KVOZOLTServices((*roots)[1].get()).Part() : KVOIPrtPart_var();
  KVOIDescendants_var descendants(part.get());
  if (!descendants) {
    error = document ? "the document holds no part" : "no document is open";
    return false;
  }
  KVOListValKVOISpecObject_var features;
  descendants->GetAllChildren("KVOIVisProperties", features);
  out << "shape bodies of " << NameOf(part, "the part")
      << " (top shape body; vis-property owner; visibility):\n";
  for (const KVOISpecObject_var& feature : features)
    out << "  " << NameOf(feature, "?") << ": "
        << NameOf(KVOWoxShapeBodyServices::GetTopShapeBody(feature, nullptr), "-") << "; " << OwnerOf(feature)
        << "; " << VisibilityOf(feature) << "\n";
  return true;
}

const KVOHalvornReport kShapeBodies("shapes", "shapes", &ReportShapeBodies);
}  // namespace
