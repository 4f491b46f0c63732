/*
 * Binds the two replaceable entries to the library's services at start-up and again on Reset. The
 * local functions only adapt signatures: WakeUp turns the plain int mode into the service's
 * enumeration, and LinearBodyOwner passes its arguments on.
 */
#include "KVOWoxVisPropPeers.h"

#include "KVOWoxServicesForLinearBody.h"
#include "KVOZOLTVisuInternalServices.h"

namespace {
void WakeUp(KVOBaseUnknown* object, int mode) {
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(object, static_cast<MWoxModifyShowMode>(mode));
}
HRESULT LinearBodyOwner(KVOBaseUnknown* element, KVOBaseUnknown_var& owner, int kind) {
  return KVOWoxServicesForLinearBody::GetOwnerForVisProperties(element, owner, kind);
}
}  // namespace

KVOWoxVisPropPeers::WakeUpFn KVOWoxVisPropPeers::wakeUpOnModifyShowAttribute = WakeUp;
KVOWoxVisPropPeers::LinearBodyOwnerFn KVOWoxVisPropPeers::getOwnerForVisProperties = LinearBodyOwner;

void KVOWoxVisPropPeers::Reset() {
  wakeUpOnModifyShowAttribute = WakeUp;
  getOwnerForVisProperties = LinearBodyOwner;
}
