#include "KVOInstantiateComponent.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "KVOHandle.h"

namespace {
struct Registration {
  KVOComponentCreator create = nullptr;
  bool shared = false;
  KVOBaseUnknown_var instance;
  bool creating = false;
};

struct Registry {
  // Recursive: a creator, or a shared instance going away, may itself make or unregister components.
  std::recursive_mutex lock;
  std::unordered_map<std::string, std::vector<Registration>> classes;
};

Registry& TheRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

Registration* Latest(Registry& r, const char* name) {
  auto it = r.classes.find(name);
  return it == r.classes.end() || it->second.empty() ? nullptr : &it->second.back();
}
}  // namespace

HRESULT KVOInstantiateComponent(const char* name, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!name) return E_INVALIDARG;
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> guard(r.lock);
  Registration* reg = Latest(r, name);
  if (!reg) return E_FAIL;
  if (reg->shared) {
    if (!reg->instance) {
      // A creator asking for its own class would otherwise make a second instance.
      if (reg->creating) return E_UNEXPECTED;
      reg->creating = true;
      KVOComponentCreator create = reg->create;
      // Held from here, so that an object nobody keeps is destroyed the ordinary way.
      const KVOBaseUnknown_var made(create());
      // The creator may have changed the registrations, moving this one: look it up again.
      reg = nullptr;
      if (auto it = r.classes.find(name); it != r.classes.end())
        for (Registration& candidate : it->second)
          if (candidate.creating && candidate.create == create) reg = &candidate;
      if (reg) reg->creating = false;
      if (!made) return E_FAIL;
      if (!reg) return E_FAIL;  // unregistered while being made
      reg->instance = made;
    }
    return reg->instance->QueryInterface(iid, out);
  }
  // Held across the query so that a refused query destroys the object the ordinary way.
  const KVOBaseUnknown_var made(reg->create());
  if (!made) return E_FAIL;
  HRESULT hr = made->QueryInterface(iid, out);
  if (FAILED(hr)) *out = nullptr;
  return hr;
}

HRESULT KVORegisterComponentClass(const char* name, KVOComponentCreator create, bool shared) {
  if (!name || !*name || !create) return E_INVALIDARG;
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> guard(r.lock);
  auto& stack = r.classes[name];
  stack.push_back(Registration{create, shared, {}, false});
  return stack.size() > 1 ? S_FALSE : S_OK;
}

HRESULT KVOUnregisterComponentClass(const char* name, KVOComponentCreator create) {
  if (!name) return E_INVALIDARG;
  KVOBaseUnknown_var instance;
  {
    Registry& r = TheRegistry();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    auto it = r.classes.find(name);
    if (it == r.classes.end()) return E_FAIL;
    auto& stack = it->second;
    auto pos = stack.end();
    for (auto i = stack.begin(); i != stack.end(); ++i)
      if (!create || i->create == create) pos = i;
    if (pos == stack.end()) return E_FAIL;
    instance = std::move(pos->instance);
    stack.erase(pos);
    if (stack.empty()) r.classes.erase(it);
  }
  // Released outside the lock, as the scope ends: its destructor may reach the registry.
  return S_OK;
}

void KVOReleaseSharedComponents() {
  std::vector<KVOBaseUnknown_var> instances;
  {
    Registry& r = TheRegistry();
    std::lock_guard<std::recursive_mutex> guard(r.lock);
    for (auto& [name, stack] : r.classes)
      for (Registration& reg : stack)
        if (reg.instance) instances.push_back(std::move(reg.instance));
  }
  // Released outside the lock, as the scope ends.
}
