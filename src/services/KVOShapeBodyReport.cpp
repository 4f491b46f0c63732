// The "shapes" report: for each feature of the part that has graphic properties, its top shape body,
// the element that owns its vis properties in its linear body, and whether it or a parent hides it.
#include <ostream>

#include "KVOHalvornReport.h"
#include "KVOIDescendants.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"

namespace {
std::string OwnerOf(KVOBaseUnknown* feature) {
  KVOBaseUnknown_var owner;
  const HRESULT hr = KVOWoxServicesForLinearBody::GetOwnerForVisProperties(feature, owner, -1);
  if (hr == S_OK) return KVOHalvornReport::AliasOf(owner);
  return hr == S_FALSE ? "itself" : "(none)";
}

std::string VisibilityOf(KVOBaseUnknown* feature) {
  KVOShowAttribut show = KVOShow;
  KVOBaseUnknown_var hider;
  if (FAILED(KVOWoxShapeBodyServices::GetVisibilityStatus(feature, show, hider))) return "unknown";
  if (show == KVOShow) return "shown";
  return hider ? "hidden by " + KVOHalvornReport::AliasOf(hider) : std::string("hidden");
}

bool ReportShapeBodies(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                       std::string& error) {
  const KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOIDescendants_var descendants(part.get());
  KVOListValKVOISpecObject_var features;
  if (descendants) descendants->GetAllChildren("KVOIVisProperties", features);
  out << "shape bodies of " << KVOHalvornReport::AliasOf(part)
      << " (top shape body; vis-property owner; visibility):\n";
  for (const KVOISpecObject_var& feature : features)
    out << "  " << KVOHalvornReport::AliasOf(feature) << ": "
        << KVOHalvornReport::AliasOf(KVOWoxShapeBodyServices::GetTopShapeBody(feature, nullptr)) << "; "
        << OwnerOf(feature) << "; " << VisibilityOf(feature) << "\n";
  return true;
}

const KVOHalvornReport kShapeBodies("shapes", "shapes", &ReportShapeBodies);
}  // namespace
