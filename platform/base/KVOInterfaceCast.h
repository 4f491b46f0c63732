#pragma once
// The component behind an interface pointer known only by its identifier. A query by identifier hands
// out a pointer to that interface, which only its own type can turn back into the component; each
// interface defined with KVO_DEFINE_IID registers that conversion, so generic code can release it.
#include "KVOIID.h"

class KVOBaseUnknown;

using KVOInterfaceCast = KVOBaseUnknown* (*)(void* itf);

// The component the pointer stands in (the one to release), or null for an identifier without a
// registered conversion.
KVOBaseUnknown* KVOUnknownOfInterface(const IID& iid, void* itf);

// Queries iid and releases the answer at once: whether the object answers the interface.
bool KVOAnswersIID(KVOBaseUnknown* object, const IID& iid);

struct KVOInterfaceCastRegistrar {
  KVOInterfaceCastRegistrar(const IID* iid, KVOInterfaceCast cast);
  ~KVOInterfaceCastRegistrar();
  KVOInterfaceCastRegistrar(const KVOInterfaceCastRegistrar&) = delete;
  KVOInterfaceCastRegistrar& operator=(const KVOInterfaceCastRegistrar&) = delete;
  const IID* iid;
};
