/*
 * Checks that both containers fit together, then marks the B-Rep objects; nothing is written
 * unless every check passes.
 */
#include "KVOBRepModeServices.h"

#include "KVODocument.h"
#include "KVOIVisuBodyContainer.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
KVOSpecContainer* SpecContainerOf(KVOBaseUnknown* object) {
  return object ? dynamic_cast<KVOSpecContainer*>(object->GetImpl(0)) : nullptr;
}
}  // namespace

HRESULT KVOBRepModeServices::MarkOutFeaturesForLightDesignMode(KVOBaseUnknown* bodyContainer,
                                                               KVOBaseUnknown* brepContainer) {
  KVOSpecContainer* bodies =
      KVOIVisuBodyContainer_var(bodyContainer) ? SpecContainerOf(bodyContainer) : nullptr;
  KVOSpecContainer* brep = SpecContainerOf(brepContainer);
  KVODocument* document = brep ? brep->GetDocument() : nullptr;
  // The B-Rep container must be the very one its document returns. A body container of another
  // document is a valid argument that does not match, hence the separate E_FAIL below.
  if (!bodies || !document || brep != document->GetBRepContainerImpl()) return E_INVALIDARG;
  if (bodies->GetDocument() != document) return E_FAIL;
  for (KVOSpecFeature* object : brep->AllFeatures()) object->SetIntegerAttr("LightDesign", 1);
  return S_OK;
}
