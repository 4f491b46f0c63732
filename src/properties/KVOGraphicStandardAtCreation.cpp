/*
 * Holds a process-wide switch and, while it is on, joins the standard-entry name a feature gives
 * with the standard values of its document. A feature that lacks one of the needed interfaces ends
 * Apply quietly.
 */
#include "KVOGraphicStandardAtCreation.h"

#include "KVODocument.h"
#include "KVOEMechFeatStandardProperties.h"
#include "KVOGraphicPropertiesManager.h"
#include "KVOILinkableObject.h"
#include "KVOIStandardValue.h"

int KVOGraphicStandardAtCreation::_active = 0;

void KVOGraphicStandardAtCreation::Activate() {
  _active = 1;
}

int KVOGraphicStandardAtCreation::IsActive() {
  return _active;
}

void KVOGraphicStandardAtCreation::Apply(KVOBaseUnknown* feature) {
  if (!_active || !feature) return;
  KVOILinkableObject_var linkable(feature);
  if (!linkable) return;
  KVOIStandardValue_var standard(linkable->GetDocument());
  KVOIVisProperties_var properties(feature);
  if (!standard || !properties) return;
  auto* impl = KVOImplAs<KVOEMechFeatStandardProperties>(properties.get());
  if (!impl) return;
  char* name = nullptr;
  if (impl->GetStandardPropertiesToApply(name) && name)
    KVOGraphicPropertiesManager::ApplyStandard(properties, standard, "KVOStdMechanicalDesign", name);
  // The name array is freed here on both outcomes; null is harmless to delete[].
  delete[] name;
}
