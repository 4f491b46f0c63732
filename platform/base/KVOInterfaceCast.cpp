/*
 * Maps interface identifiers to functions that turn a raw interface pointer back into its
 * component. Registrars add and remove the entries; KVOAnswersIID uses them to release what a
 * query handed out.
 */
#include "KVOInterfaceCast.h"

#include <unordered_map>

#include "KVOBaseUnknown.h"

namespace {
std::unordered_map<IID, KVOInterfaceCast, KVOIIDHash>& Casts() {
  // Built on first use, because registrars in other source files may run before this file's
  // statics.
  static auto* casts = new std::unordered_map<IID, KVOInterfaceCast, KVOIIDHash>;
  return *casts;
}
}  // namespace

KVOInterfaceCastRegistrar::KVOInterfaceCastRegistrar(const IID* i, KVOInterfaceCast cast) : iid(i) {
  Casts()[*iid] = cast;
}

KVOInterfaceCastRegistrar::~KVOInterfaceCastRegistrar() {
  Casts().erase(*iid);
}

KVOBaseUnknown* KVOUnknownOfInterface(const IID& iid, void* itf) {
  if (!itf) return nullptr;
  // The pointer must be exactly of iid's interface, as a cast from void* adjusts nothing.
  if (iid == IID_KVOBaseUnknown) return static_cast<KVOBaseUnknown*>(itf);
  auto it = Casts().find(iid);
  return it == Casts().end() ? nullptr : it->second(itf);
}

bool KVOAnswersIID(KVOBaseUnknown* object, const IID& iid) {
  if (!object) return false;
  void* out = nullptr;
  if (object->QueryInterface(iid, &out) != S_OK || !out) return false;
  if (KVOBaseUnknown* unknown = KVOUnknownOfInterface(iid, out)) unknown->Release();
  return true;
}
