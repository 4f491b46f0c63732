/*
 * Tests the container pointer for null and leaves it untouched.
 */
#include "KVOOmbPerformAfterContainerCreation.h"

HRESULT KVOOmbPerformAfterContainerCreation(KVOBaseUnknown* container) {
  return container ? S_OK : E_INVALIDARG;
}
