/*
 * Answers questions about an object's interfaces by name, from two process-wide tables that
 * registrar objects fill when constructed and clear when destroyed. A yes or no goes from the
 * registered test to the kind test and then to the dictionary's bindings, while a call has only
 * its own table to look in.
 */
#include "KVOQueryByName.h"

#include <cstring>
#include <map>
#include <string>

#include "KVODictionary.h"
#include "KVOMetaClass.h"

namespace {
std::map<std::string, KVOInterfaceTest>& Tests() {
  // Built on first use, so a static registrar in another source file can run before this file's
  // statics would be ready. Never deleted, so registrars destroyed at exit still find the map.
  static auto* tests = new std::map<std::string, KVOInterfaceTest>;
  return *tests;
}

std::map<std::string, KVOInterfaceCall>& Calls() {
  static auto* calls = new std::map<std::string, KVOInterfaceCall>;
  return *calls;
}
}  // namespace

bool KVOBindingAnswers(KVOBaseUnknown* object, const char* name) {
  const KVOMetaClass* meta = object->GetMetaObject();
  for (const KVOBinding* b : KVODictionary::AllBindings()) {
    if (!b->interfaceName || std::strcmp(b->interfaceName, name) != 0) continue;
    for (const std::string& target : KVODictionary::TargetsOf(*b)) {
      if (!meta->IsAKindOf(target.c_str())) continue;
      // A precondition must answer exactly 1; any other answer moves the search on to the next
      // target or binding.
      if (!b->precondition || b->precondition(object, b->iid) == 1) return true;
    }
  }
  return false;
}

KVOInterfaceTestRegistrar::KVOInterfaceTestRegistrar(const char* n, KVOInterfaceTest test) : name(n) {
  // A later registration under the same name replaces the earlier one.
  Tests()[n] = test;
}
KVOInterfaceTestRegistrar::~KVOInterfaceTestRegistrar() {
  Tests().erase(name);
}

bool KVOIsInterfaceName(const char* name) {
  return name && (Tests().count(name) || KVODictionary::FindInterface(name));
}

bool KVOAnswersInterface(KVOBaseUnknown* object, const char* name) {
  if (!object || !name) return false;
  if (!std::strcmp(name, "KVOBaseUnknown")) return true;
  auto it = Tests().find(name);
  // The registered test is final: when it says no, neither the kinds nor the bindings are tried.
  if (it != Tests().end()) return it->second(object);
  KVOBaseUnknown* self = object->GetImpl(0);
  KVOBaseUnknown* impl = object->GetImpl(1);
  if (self->IsAKindOf(name) || (impl && impl->IsAKindOf(name))) return true;
  return KVODictionary::FindInterface(name) && KVOBindingAnswers(self, name);
}

HRESULT QueryDicoIIDNameByName(const char* name, IID& iid) {
  const IID* found = name ? KVODictionary::FindInterface(name) : nullptr;
  if (!found) return E_FAIL;
  iid = *found;
  return S_OK;
}

KVOInterfaceCallRegistrar::KVOInterfaceCallRegistrar(const char* n, KVOInterfaceCall call) : name(n) {
  Calls()[n] = call;
}
KVOInterfaceCallRegistrar::~KVOInterfaceCallRegistrar() {
  Calls().erase(name);
}

HRESULT KVOCallByName(KVOBaseUnknown* object, const char* name) {
  // A null object or name ends up like an unregistered name, as E_NOINTERFACE.
  auto it = object && name ? Calls().find(name) : Calls().end();
  return it == Calls().end() ? E_NOINTERFACE : it->second(object);
}
