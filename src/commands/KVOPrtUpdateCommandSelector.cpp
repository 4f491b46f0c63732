#include "KVOPrtUpdateCommandSelector.h"

HRESULT KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault() {
  return E_FAIL;
}
