#pragma once
// The generic property set of an object: named values (CORBAAny), one per name. A presence-only
// property is a property with an empty value. Derived classes bind it directly (the class is the
// interface).
#include <map>
#include <string>

#include "CORBAAny.h"
#include "KVOIProperty.h"

class KVOEOmbProperty : public KVOIProperty {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOEOmbProperty, KVOBaseUnknown, KVOIProperty)
 public:
  KVOEOmbProperty() = default;
  ~KVOEOmbProperty() override = default;

  // Defines or replaces the value; E_INVALIDARG for a null or empty name.
  virtual HRESULT define_property(const char* name, const CORBAAny& value);
  // S_OK with the value; E_FAIL, value untouched, when the name is not defined.
  virtual HRESULT get_property_value(const char* name, CORBAAny& value);
  // Non-zero when defined.
  virtual int is_property_defined(const char* name);
  // E_FAIL when the name is not defined.
  virtual HRESULT delete_property(const char* name);

  // KVOIProperty
  int HasProperty(const char* name) override { return is_property_defined(name); }
  // Keeps the value of a property already defined.
  HRESULT SetProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override { return delete_property(name); }

 private:
  std::map<std::string, CORBAAny, std::less<>> _properties;
};
