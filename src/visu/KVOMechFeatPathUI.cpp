/*
 * Builds the path that leads to a feature inside a context path. The feature's own path comes from
 * KVOIPathAccess and is cloned when there is no context, otherwise merged with the context. If
 * that merge fails and the context holds a product, the path is tried under the instances of the
 * part's product, the context's leaf first. The caller receives a new path on success and null on
 * failure.
 */
#include "KVOMechFeatPathUI.h"

#include <memory>

#include "KVOGofGetProductsFromPart.h"
#include "KVOIBuildPath.h"
#include "KVOIPathAccess.h"
#include "KVOIProduct.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOKind.h"
#include "KVOPathElement.h"
#include "KVOPrdInstanceIterator.h"
#include "KVOPrdServicesUI.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatPathUI, CodeExtension, KVOBaseUnknown, "MechanicalFeature",
                        "KVOBRepAccessRootImpl")
KVO_TIE(KVOIBuildPath, KVOMechFeatPathUI)

namespace {
// The feature's path under the instance's path in the context; null when the instance has none there.
KVOPathElement* MergedUnder(KVOBaseUnknown* instance, const KVOPathElement* own, KVOPathElement* context) {
  KVOIBuildPath_var build(instance);
  KVOPathElement* above = nullptr;
  if (!build || FAILED(build->ExtractPathElement(context, &above)) || !above) return nullptr;
  KVOClassHandle<KVOPathElement> held;
  held.Attach(above);  // handed over with one reference
  // The instance is added to a copy because the feature's own path is used again for the next
  // instance.
  KVOPathElement under(*own);
  under.AddFatherElement(instance);
  KVOPathElement* merged = nullptr;
  return SUCCEEDED(KVOZOLTPathAnalyse::CreateMergedPath(&under, above, &merged)) ? merged : nullptr;
}

// The instances of the product that shows the path's part, or null.
std::unique_ptr<KVOPrdInstanceIterator> InstancesOfPart(const KVOPathElement* own) {
  KVOBaseUnknown_var part = KVOZOLTPathAnalyse(own).Search(IID_KVOIPrtPart);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(part ? KVOGofGetProductsFromPart(part) : nullptr);
  // Only the first product found for the part counts, and list positions start at 1.
  KVOISpecObject_var product(products && products->Size() ? (*products)[1].get() : nullptr);
  return std::unique_ptr<KVOPrdInstanceIterator>(
      product ? KVOPrdServicesUI::GetAllVisualizableInstances(product) : nullptr);
}
}  // namespace

HRESULT KVOMechFeatPathUI::ExtractPathElement(KVOPathElement* context, KVOPathElement** path) {
  if (!path) return E_FAIL;
  *path = nullptr;
  KVOIPathAccess_var access(GetImpl(0));
  KVOClassHandle<KVOPathElement> own;
  if (access) own.Attach(access->GetPath());  // handed over with one reference
  if (!own) return E_FAIL;
  if (!context) {
    *path = own->Clone();
    return S_OK;
  }
  // Worked on as a copy, since a document at the top is removed below and the caller's context
  // must keep it.
  KVOPathElement copy(*context);
  KVOBaseUnknown* top = copy.GetTopElement();
  if (top && top->GetImpl()->IsAKindOf("KVODocument"_kind)) copy.RemoveElement(top);
  if (SUCCEEDED(KVOZOLTPathAnalyse::CreateMergedPath(own.get(), &copy, path))) return S_OK;
  *path = nullptr;

  // In an assembly: the feature's path goes under the instance of its part that the context shows.
  KVOPathElement reversed(copy);
  reversed.Reverse();
  if (!KVOZOLTPathAnalyse(&reversed).Search(IID_KVOIProduct)) return E_FAIL;
  KVOBaseUnknown* leaf = copy.GetLeafElement();
  // The first pass tries only the instance that is the context's leaf, the second takes them all
  // in order. With instances A, B, C and leaf B, B is tried first; if it does not merge, A, B and
  // C follow.
  for (bool leafOnly : {true, false}) {
    // Fetched anew for each pass, because the first one has already advanced its iterator.
    std::unique_ptr<KVOPrdInstanceIterator> instances = InstancesOfPart(own.get());
    if (!instances) return E_FAIL;
    KVOBaseUnknown_var instance;
    while (SUCCEEDED(instances->Next(instance))) {
      // Implementations are compared, as two interface pointers to one object may differ.
      const bool isLeaf = leaf && instance->GetImpl() == leaf->GetImpl();
      if (leafOnly && !isLeaf) continue;
      // A failed merge stores null, so the path is null again when no instance fits.
      if ((*path = MergedUnder(instance, own.get(), &copy))) return S_OK;
      if (leafOnly) break;
    }
  }
  return E_FAIL;
}
