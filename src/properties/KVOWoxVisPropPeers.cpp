#include "KVOWoxVisPropPeers.h"

#include "KVOZOLTVisuInternalServices.h"

namespace {
void WakeUp(KVOBaseUnknown* object, int mode) {
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(object, static_cast<MWoxModifyShowMode>(mode));
}
HRESULT NoLinearBodyOwner(KVOBaseUnknown*, KVOBaseUnknown_var& owner, int) {
  owner = nullptr;
  return S_OK;
}
}  // namespace

KVOWoxVisPropPeers::WakeUpFn KVOWoxVisPropPeers::wakeUpOnModifyShowAttribute = WakeUp;
KVOWoxVisPropPeers::LinearBodyOwnerFn KVOWoxVisPropPeers::getOwnerForVisProperties = NoLinearBodyOwner;

void KVOWoxVisPropPeers::Reset() {
  wakeUpOnModifyShowAttribute = WakeUp;
  getOwnerForVisProperties = NoLinearBodyOwner;
}
