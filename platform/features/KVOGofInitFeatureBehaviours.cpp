/*
 * Both functions test only the container; the member list is left unread, so its contents cannot
 * change the answer.
 */
#include "KVOGofInitFeatureBehaviours.h"

#include "KVOBaseUnknown.h"

HRESULT KVOGofInitLocFeatBehaviour(KVOBaseUnknown* container, const std::vector<KVOBaseUnknown*>&) {
  return container ? S_OK : E_INVALIDARG;
}

HRESULT KVOGofInitBrepFtrDelegate(KVOBaseUnknown* container, const std::vector<KVOBaseUnknown*>&) {
  return container ? S_OK : E_INVALIDARG;
}
