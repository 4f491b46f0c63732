/*
 * Decides whether an object passes, from four lists filled beforehand through the Add methods.
 * IsAccepted applies the rules in a fixed order, and the first that settles the case wins.
 * FirstAcceptedFather applies the same test along a path.
 */
#include "KVOWoxFilter.h"

#include "KVOGofSetServices.h"
#include "KVOInterfaceCast.h"

namespace {
const char* const kPrivateSet = "PrivateSet";
const int kPrivateStatus = 2;

bool IsPrivateSet(const KVOBaseUnknown_var& object) {
  return KVOGofSetServices::IsAGSOrAnOGS(object.get(), kPrivateStatus) == S_OK;
}
}  // namespace

void KVOWoxFilter::AddExcludedObject(const KVOBaseUnknown_var& object) {
  _excluded.Append(object);
}

void KVOWoxFilter::AddRefusedInterface(const IID* iid) {
  // The collection holds plain void pointers, so the const is cast away here and restored on
  // reading. A null would be dereferenced later in AnswersOneOf.
  if (iid) _refused.Append(const_cast<IID*>(iid));
}

void KVOWoxFilter::AddAcceptedInterface(const IID* iid) {
  if (iid) _accepted.Append(const_cast<IID*>(iid));
}

std::vector<const IID*> KVOWoxFilter::GetAcceptedInterfaces() const {
  std::vector<const IID*> accepted;
  for (int i = 1; i <= _accepted.Size(); ++i) accepted.push_back(static_cast<const IID*>(_accepted[i]));
  return accepted;
}

void KVOWoxFilter::AddLateType(const KVOString& name) {
  _lateTypes.Append(name);
}

bool KVOWoxFilter::AnswersOneOf(const KVOBaseUnknown_var& object, const KVORawCollPV& interfaces) {
  for (void* iid : interfaces)
    if (KVOAnswersIID(object.get(), *static_cast<const IID*>(iid))) return true;
  return false;
}

int KVOWoxFilter::HasNoRefusedInterface(const KVOBaseUnknown_var& object) const {
  // A null object answers no interface and so gives 1 here; IsAccepted has turned null away
  // before.
  return object && AnswersOneOf(object, _refused) ? 0 : 1;
}

int KVOWoxFilter::HasAcceptedInterface(const KVOBaseUnknown_var& object) const {
  return _accepted.Size() == 0 || (object && AnswersOneOf(object, _accepted)) ? 1 : 0;
}

int KVOWoxFilter::MatchesLateType(const KVOBaseUnknown_var& object) const {
  if (!object) return 0;
  for (const KVOString& name : _lateTypes) {
    // The private set is a status to ask for, not a class name, so it cannot go through IsAKindOf
    // like the others.
    bool matches =
        name == kPrivateSet ? IsPrivateSet(object) : object->GetImpl(1)->IsAKindOf(name.c_str()) != 0;
    if (matches) return 1;
  }
  return 0;
}

int KVOWoxFilter::IsAccepted(const KVOBaseUnknown_var& object) const {
  if (!object) return 0;
  // Comes before the exclusion test, so excluding a private set has no effect.
  if (IsPrivateSet(object)) return 1;
  if (_excluded.Locate(object, 1) != 0) return 0;
  // A matching late type settles it: an object that also answers a refused interface is still
  // accepted.
  if (MatchesLateType(object)) return 1;
  return HasNoRefusedInterface(object) && HasAcceptedInterface(object) ? 1 : 0;
}

KVOBaseUnknown_var KVOWoxFilter::FirstAcceptedFather(const KVOPathElement* path) const {
  if (!path) return NULL_var;
  // Walks a copy, so the position in the caller's const path stays where it was.
  KVOPathElement walk(*path);
  walk.InitToLeafElement();
  while (KVOBaseUnknown* element = walk.NextFatherElement()) {
    KVOBaseUnknown_var candidate(element);
    if (IsAccepted(candidate)) return candidate;
  }
  return NULL_var;
}
