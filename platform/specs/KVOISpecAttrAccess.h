#pragma once
// Typed access to a feature's attributes through their keys. Keys and objects answered as raw
// pointers carry one reference for the caller. Indexes of lists start at 1; index 0 means the first value.
// A key may name an attribute that the feature's late type declares and the feature does not hold yet:
// it reads as empty, and the first value written makes it.
// CreateAttribute makes a new attribute from the codes its callers pass: the kind (KVOSpecAttrKind), for a
// list the code of its elements (7 for reals; 23 for features and 28 for integers, as their kinds), and
// the quality (1 aggregated, anything else referenced); it answers the key, null for an unknown code or a
// name the feature holds already. ResetAttribute takes every value away. SetListDouble with index 0
// appends a real to a list of reals, with an index from 1 to its size replaces that value; a number that
// is not finite is refused (E_INVALIDARG).
#include "KVOISpecAttrKey.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

class KVOISpecObject;

#define KVOISpecAttrAccess_METHODS(M)                                                                  \
  M(KVOISpecAttrKey*, GetAttrKey, (const char* name), (name), )                                        \
  M(int, IsKnown, (KVOISpecAttrKey * key), (key), )                                                    \
  M(int, TestAttributeValue, (KVOISpecAttrKey * key), (key), )                                         \
  M(int, GetInteger, (KVOISpecAttrKey * key), (key), )                                                 \
  M(HRESULT, SetInteger, (KVOISpecAttrKey * key, int value), (key, value), )                           \
  M(double, GetDouble, (KVOISpecAttrKey * key), (key), )                                               \
  M(HRESULT, SetDouble, (KVOISpecAttrKey * key, double value), (key, value), )                         \
  M(KVOUnicodeString, GetString, (KVOISpecAttrKey * key), (key), )                                     \
  M(HRESULT, SetString, (KVOISpecAttrKey * key, const KVOUnicodeString& value), (key, value), )        \
  M(int, GetListSize, (KVOISpecAttrKey * key), (key), )                                                \
  M(int, GetListInteger, (KVOISpecAttrKey * key, int index), (key, index), )                           \
  M(HRESULT, AppendListInteger, (KVOISpecAttrKey * key, int value), (key, value), )                    \
  M(KVOISpecObject*, GetSpecObject, (KVOISpecAttrKey * key, int index), (key, index), )                \
  M(HRESULT, SetSpecObject, (KVOISpecAttrKey * key, KVOISpecObject * value), (key, value), )           \
  M(HRESULT, AppendSpecObject, (KVOISpecAttrKey * key, KVOISpecObject * value), (key, value), )        \
  M(HRESULT, ListPointingObjects, (KVOListValKVOBaseUnknown_var & objects, const char* attributeName), \
    (objects, attributeName), )                                                                        \
  M(HRESULT, ListAttrKeys, (KVOListValKVOBaseUnknown_var & keys), (keys), )                            \
  M(HRESULT, RemoveListValue, (KVOISpecAttrKey * key, int index), (key, index), )                      \
  M(KVOISpecAttrKey*, CreateAttribute, (const char* name, int kind, int elementCode, int quality),     \
    (name, kind, elementCode, quality), )                                                              \
  M(HRESULT, ResetAttribute, (KVOISpecAttrKey * key), (key), )                                         \
  M(double, GetListDouble, (KVOISpecAttrKey * key, int index), (key, index), )                         \
  M(HRESULT, SetListDouble, (KVOISpecAttrKey * key, double value, int index), (key, value, index), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecAttrAccess, KVOBaseUnknown)
