/*
 * Keeps one process-wide table from names to formats, shared by lookup and binding.
 * ORVIXBindNativeFormat goes through SpecBindNativeFormat, so a name has one object whichever
 * function binds it first.
 */
#include "KVOFormat.h"

#include <map>
#include <memory>
#include <string_view>

namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::unique_ptr<KVOFormat>, std::less<>>& Formats() {
  static std::map<std::string, std::unique_ptr<KVOFormat>, std::less<>> formats;
  return formats;
}
}  // namespace

HRESULT KVOFormat::OpenSession() {
  Formats();
  return S_OK;
}

const KVOFormat* KVOFormat::GetRegisteredFormat(const char* name) {
  if (!name) return nullptr;
  auto it = Formats().find(std::string_view(name));
  return it == Formats().end() ? nullptr : it->second.get();
}

const KVOFormat* SpecBindNativeFormat(const char* name, const char* description) {
  if (!name || !*name) return nullptr;
  if (const KVOFormat* bound = KVOFormat::GetRegisteredFormat(name)) return bound;
  // The name was not found above, so this makes a new slot; the format is held by pointer, and its
  // address survives later insertions.
  auto& slot = Formats()[name];
  slot.reset(new KVOFormat(name, description ? description : ""));
  return slot.get();
}

const KVOFormat* ORVIXBindNativeFormat(const char* name) {
  return SpecBindNativeFormat(name, nullptr);
}
