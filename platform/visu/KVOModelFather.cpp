/*
 * Records an object's fathers as weak references and compares them by identity, so that different
 * interfaces of one object count as the same father. The operations depend on the connection
 * level: when it is off, adding and removing fail and no links are reported, but the stored
 * fathers are kept.
 */
#include "KVOModelFather.h"

#include <algorithm>

#include "KVOGofLevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOModelFather, DataExtension, KVOBaseUnknown, "GeometricalElement", "Constraint",
                        "MFparameter", "MFiconsPlug", "MechanicalElement", "MechanicalSet")
KVO_BOA(KVOIModelFather, KVOModelFather)

namespace {
bool Active() {
  return KVOGofLevelManager::GOF_CONNECTION_WITH_FATHER() != 0;
}
}  // namespace

void KVOModelFather::DropGone() {
  std::erase_if(_fathers, [](const KVOBaseUnknown_WR& f) { return f.IsNull(); });
}

bool KVOModelFather::HasFather(KVOBaseUnknown* object) {
  KVOBaseUnknown* identity = KVOIdentityOf(object);
  return identity && std::any_of(_fathers.begin(), _fathers.end(),
                                 [&](const KVOBaseUnknown_WR& f) { return f.Raw() == identity; });
}

int KVOModelFather::IsLinkedTo(KVOIModelFather* other) {
  if (!Active() || !other) return 0;
  int count = 0;
  KVOBaseUnknown** fathers = nullptr;
  // This call refills the array that the other record handed out earlier, if it is a
  // KVOModelFather.
  if (FAILED(other->GetFathers(count, fathers)) || !fathers) return 0;
  KVOBaseUnknown* self = GetImpl(0);
  for (int i = 0; i < count && fathers[i]; ++i)
    if (KVOIdentityOf(fathers[i]) == self) return 1;
  return 0;
}

HRESULT KVOModelFather::AddFather(KVOBaseUnknown* feature) {
  if (!Active()) return E_FAIL;
  // Comparing identities refuses the object itself even when it is passed through another of its
  // interfaces.
  if (!feature || KVOIdentityOf(feature) == GetImpl(0)) return E_INVALIDARG;
  DropGone();
  if (HasFather(feature)) return S_FALSE;
  _fathers.emplace_back(feature);
  return S_OK;
}

HRESULT KVOModelFather::RemoveFather(KVOBaseUnknown* father) {
  if (!Active()) return E_FAIL;
  if (!father) return E_INVALIDARG;
  KVOBaseUnknown* identity = KVOIdentityOf(father);
  auto it = std::find_if(_fathers.begin(), _fathers.end(),
                         [&](const KVOBaseUnknown_WR& f) { return f.Raw() == identity; });
  if (it == _fathers.end()) return S_FALSE;
  _fathers.erase(it);
  return S_OK;
}

HRESULT KVOModelFather::GetFathers(int& count, KVOBaseUnknown**& fathers) {
  // The array handed out belongs to this record and is rebuilt by each call, so the caller must
  // neither free it nor keep it.
  _given.clear();
  if (Active()) {
    DropGone();
    for (const KVOBaseUnknown_WR& f : _fathers) _given.push_back(f.Raw());
  }
  count = static_cast<int>(_given.size());
  // The closing null is not counted: two fathers give a count of 2 and an array of three entries.
  // It also keeps the array pointer non-null when there are no fathers.
  _given.push_back(nullptr);
  fathers = _given.data();
  return Active() ? S_OK : E_FAIL;
}
