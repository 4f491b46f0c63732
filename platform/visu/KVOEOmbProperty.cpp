/*
 * Keeps named values in a map, where a name is either absent or has exactly one value. Null and
 * empty names are refused on writing, so an empty name is never found on reading.
 */
#include "KVOEOmbProperty.h"

KVO_IMPLEMENT_CLASS(KVOEOmbProperty, Implementation, KVOBaseUnknown)

HRESULT KVOEOmbProperty::define_property(const char* name, const CORBAAny& value) {
  if (!name || !*name) return E_INVALIDARG;
  // Replaces the value of a name already defined, unlike SetProperty.
  _properties.insert_or_assign(std::string(name), value);
  return S_OK;
}

HRESULT KVOEOmbProperty::get_property_value(const char* name, CORBAAny& value) {
  if (!name) return E_FAIL;
  auto it = _properties.find(std::string_view(name));
  // On failure, the caller's value is left as it was.
  if (it == _properties.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

int KVOEOmbProperty::is_property_defined(const char* name) {
  return name && _properties.count(std::string_view(name)) ? 1 : 0;
}

HRESULT KVOEOmbProperty::delete_property(const char* name) {
  if (!name) return E_FAIL;
  auto it = _properties.find(std::string_view(name));
  if (it == _properties.end()) return E_FAIL;
  _properties.erase(it);
  return S_OK;
}

HRESULT KVOEOmbProperty::SetProperty(const char* name) {
  if (!name || !*name) return E_INVALIDARG;
  // A property defined as 5 stays 5; only an absent name gets the empty value.
  if (!is_property_defined(name)) _properties.emplace(std::string(name), CORBAAny());
  return S_OK;
}
