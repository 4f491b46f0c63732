#pragma once
// Removal of mechanical features by cut and paste (and by a delete through the copy-paste rules): each
// removed feature's container hears of it, with the feature as sender, before it leaves the model.
#include "KVOCallbackManager.h"
#include "KVOListValKVOBaseUnknown_var.h"

class ImplementationCCP_Mech {
 public:
  static KVOCallbackEvent EvtMechanicalCCPRemove() { return "KVOMechanicalCCPRemove"; }
  // Removes, in the order given, each object that is still a feature of a model; one gone with an
  // earlier object's subtree is passed over. E_INVALIDARG, before anything is removed, when an entry is
  // not a feature.
  static HRESULT Remove(const KVOListValKVOBaseUnknown_var& objects);
};
