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

  HRESULT define_property(const char* name, const CORBAAny& value) override;
  HRESULT get_property_value(const char* name, CORBAAny& value) override;
  int is_property_defined(const char* name) override;
  HRESULT delete_property(const char* name) override;

  // KVOIProperty
  int HasProperty(const char* name) override { return is_property_defined(name); }
  // Keeps the value of a property already defined.
  HRESULT SetProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override { return delete_property(name); }

 private:
  std::map<std::string, CORBAAny, std::less<>> _properties;
};
