/*
 * Keeps knowledge types as weak references beside their names, and literal types as plain names.
 * Adding a type drops dead entries; lookups are const and merely skip them.
 */
#include "KVOCkeDictionary.h"

#include <algorithm>

HRESULT KVOCkeDictionary::AddType(KVOICkeType* type) {
  if (!type) return E_INVALIDARG;
  const std::string name = type->Name().str();
  if (name.empty()) return E_INVALIDARG;
  // The weak reference is taken on the implementation object, which also serves as the type's
  // identity.
  KVOBaseUnknown* impl = type->GetImpl(0);
  // Types whose catalog is gone are forgotten here rather than kept as empty entries.
  std::erase_if(_types, [](const auto& entry) { return entry.second.IsNull(); });
  // Compares objects, not names: two live catalogs may both declare one name, and the second
  // answers once the first is gone.
  for (const auto& [held, weak] : _types)
    if (weak.Raw() == impl) return S_OK;
  _types.emplace_back(name, KVOBaseUnknown_WR(impl));
  return S_OK;
}

KVOICkeType_var KVOCkeDictionary::FindType(const char* name) const {
  if (!name) return KVOICkeType_var();
  for (const auto& [held, weak] : _types)
    if (held == name && !weak.IsNull()) return KVOICkeType_var(weak.Raw());
  return KVOICkeType_var();
}

HRESULT KVOCkeDictionary::AddLiteralType(const char* name) {
  if (!name || !*name) return E_INVALIDARG;
  if (std::find(_literals.begin(), _literals.end(), name) == _literals.end()) _literals.emplace_back(name);
  return S_OK;
}

bool KVOCkeDictionary::IsKnown(const char* name) const {
  if (!name) return false;
  return FindType(name) || std::find(_literals.begin(), _literals.end(), name) != _literals.end();
}
