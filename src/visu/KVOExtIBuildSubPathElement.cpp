/*
 * Gives derived classes a default to override: an instance of the base itself refuses each request
 * and leaves both path arguments as they were.
 */
#include "KVOExtIBuildSubPathElement.h"

KVO_IMPLEMENT_CLASS(KVOExtIBuildSubPathElement, Implementation, KVOBaseUnknown)

KVOExtIBuildSubPathElement::KVOExtIBuildSubPathElement() = default;
KVOExtIBuildSubPathElement::~KVOExtIBuildSubPathElement() = default;

KVOBaseUnknown* KVOExtIBuildSubPathElement::CreateItself() {
  return new KVOExtIBuildSubPathElement;
}

HRESULT KVOExtIBuildSubPathElement::BuildSubPathElement(const KVOPickPath&, KVOPathElement&, KVOPathElement&,
                                                        int) {
  return E_FAIL;
}
