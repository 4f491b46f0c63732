#pragma once
// Named properties of an object, each present or not, and holding a value (CORBAAny) or none.
// define_property defines or replaces the value (E_INVALIDARG for a null or empty name);
// get_property_value answers E_FAIL, the value untouched, for a name not defined; is_property_defined
// is non-zero for a defined name; delete_property answers E_FAIL for a name not defined. SetProperty
// keeps the value of a property already defined.
#include "CORBAAny.h"
#include "KVOInterface.h"

#define KVOIProperty_METHODS(M)                                                           \
  M(int, HasProperty, (const char* name), (name), )                                       \
  M(HRESULT, SetProperty, (const char* name), (name), )                                   \
  M(HRESULT, RemoveProperty, (const char* name), (name), )                                \
  M(HRESULT, define_property, (const char* name, const CORBAAny& value), (name, value), ) \
  M(HRESULT, get_property_value, (const char* name, CORBAAny& value), (name, value), )    \
  M(int, is_property_defined, (const char* name), (name), )                               \
  M(HRESULT, delete_property, (const char* name), (name), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProperty, KVOBaseUnknown)
