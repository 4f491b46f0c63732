/*
 * Resolves the container to its implementation object, then marks the listed features whose own
 * container is that same object.
 */
#include "KVOUlvaneServices.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

HRESULT KVOUlvaneServices::KVOMechForcePartToNotUpToDateStatus(KVOBaseUnknown* container,
                                                               const KVOListValKVOBaseUnknown_var& objects,
                                                               int mode) {
  auto* features = container ? dynamic_cast<KVOSpecContainer*>(container->GetImpl(0)) : nullptr;
  if (!features || mode != 1) return E_INVALIDARG;
  // The list counts from 1, so the last index is Size() itself; an empty list gives S_OK.
  for (int i = 1; i <= objects.Size(); ++i)
    if (KVOSpecFeature* f = KVOSpecFeature::From(objects[i].get()); f && f->GetContainer() == features)
      f->MarkOutOfDate();
  return S_OK;
}
