/*
 * Leads from a B-Rep object to the feature, part and container behind it, and drops the accesses
 * that a change of a feature makes stale. GetPart builds on GetMasterFeature, while the two
 * container queries share SpecContainerOf. Accesses live in the document's B-Rep container and
 * name their feature by number, so both the container lookup and the cleanup treat them apart from
 * ordinary features.
 */
#include "KVOMfBRepServices.h"

#include <vector>

#include "KVODocument.h"
#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOMfModel.h"
#include "KVOMfProceduralServices.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVOISpecObject_var KVOMfBRepServices::GetMasterFeature(KVOBaseUnknown* object, int check) {
  if (!object) return NULL_var;
  // Tested before the feature branch because an access is itself a KVOSpecFeature and would
  // otherwise be searched for a Master attribute.
  if (KVOIBRepAccess_var access = object) {
    if (check == 1) return access->GetFeature();
    KVOISpecObject_var feature;
    KVOTry {
      feature = access->GetFeature();
    }
    KVOCatch(KVOError, e) {
      e->Flush();  // without the check, an access that designates nothing has no master
    }
    KVOEndTry;
    return feature;
  }
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return NULL_var;
  if (const KVOSpecAttribute* a = f->FindAttribute("Master")) {
    KVOSpecFeature* master = f->GetFeatureAttr("Master");
    // A Master that was never set has no refs and gives null even with check 1; only a reference
    // that no longer resolves throws.
    if (!master && check == 1 && !a->refs.empty())
      throw new KVOError(KVOUnicodeString("the feature of the B-Rep element is gone"));
    return KVOISpecObject_var(static_cast<KVOISpecObject*>(master));
  }
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(f));
}

KVOISpecObject_var KVOMfBRepServices::GetPart(KVOBaseUnknown* object) {
  KVOISpecObject_var master = GetMasterFeature(object);
  KVOSpecFeature* f = KVOSpecFeature::From(master.get());
  KVOSpecFeature* part = f ? KVOMfModel::FindPart(f) : nullptr;
  // A feature that FindPart places under no part still gets the part of its document's
  // specification container.
  if (!part && f && f->GetDocument())
    part = KVOMfModel::PartOfContainer(f->GetDocument()->GetSpecContainerImpl());
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(part));
}

namespace {
// A B-Rep object stands for what lives in its document's specification container.
KVOSpecContainer* SpecContainerOf(KVOBaseUnknown* object) {
  // The pointer returned carries no added reference; GetSpecContainer adds one before handing it
  // out.
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  KVOSpecContainer* container = f ? f->GetContainer() : nullptr;
  KVODocument* doc = container ? f->GetDocument() : nullptr;
  if (doc && container == doc->GetBRepContainerImpl()) return doc->GetSpecContainerImpl();
  return container;
}
}  // namespace

int KVOMfBRepServices::GetDiezele(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f ? static_cast<int>(f->GetId()) : 0;
}

KVOISpecObject_var KVOMfBRepServices::GetResultOut(KVOBaseUnknown* feature) {
  return KVOMfProceduralServices::GetFeatResultOut(feature);
}

KVOIContainer* KVOMfBRepServices::GetSpecContainer(KVOBaseUnknown* object) {
  KVOSpecContainer* container = SpecContainerOf(object);
  if (container) container->AddRef();  // the caller's reference
  return container;
}

int KVOMfBRepServices::SpecContainerAuthorized(KVOBaseUnknown* object) {
  KVOSpecContainer* container = SpecContainerOf(object);
  // compare gives 0 on equality, hence the negation. An access in a part document also answers 1,
  // since its container was replaced by the specification one.
  return container && !container->GetContainerName().str().compare("KVOPrtCont") ? 1 : 0;
}

HRESULT KVOMfBRepServices::RazAllImpactedSelObjects(KVOBaseUnknown* document, KVOBaseUnknown* feature) {
  auto* doc = KVOImplAs<KVODocument>(document, 0);
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!doc || !f) return E_INVALIDARG;
  KVOSpecContainer* picks = doc->GetBRepContainerImpl();
  // An access names its feature by number, which stays the feature's while it is out of the model.
  std::vector<KVOSpecFeature*> impacted;
  // A count of 1 is the container's own hold. With three accesses on feature 12 counted 1, 2 and
  // 1, the first and third go and the second stays for its holder. They are gathered first so that
  // the roots are not walked while Forget removes some.
  for (KVOSpecFeature* access : picks->GetRoots())
    if (access->GetIntegerAttr("MasterId") == static_cast<int>(f->GetId()) && access->GetRefCount() == 1)
      impacted.push_back(access);
  for (KVOSpecFeature* access : impacted) picks->Forget(access);
  return S_OK;
}
