/*
 * Wraps a feature's implementation object in a placeholder and gives the caller a reference it
 * must release.
 */
#include "KVOAutomationObject.h"

KVO_IMPLEMENT_CLASS(KVOAutomationObject, Implementation, KVOBaseUnknown)

ORVIXBaseAccess* GetORVIXBaseAccessFromSpec(KVOBaseUnknown* feature, int, int) {
  if (!feature) return nullptr;
  ORVIXBaseAccess* access = new KVOAutomationObject(feature->GetImpl(0));
  access->AddRef();  // handed over to the caller
  return access;
}
