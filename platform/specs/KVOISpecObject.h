#pragma once
// A feature of the specification model: late type, father, container, attributes and update state.
// Accessors that answer a raw pointer add one reference for the caller. The type object is the feature
// that stands for the late type: a feature of a catalog is its own, another feature has the one of the
// catalogs its container read (null when none declares the type). The owner is the document that keeps
// the feature, null once it left its container.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOIContainer;
class KVOIDomain;

// Kind codes of attributes and of their list elements.
enum KVOSpecAttrKind { tk_component = 23, tk_list = 25, tk_string = 26, tk_double = 27, tk_integer = 28 };
// Quality of an attribute: 1 the feature aggregates the value, 2 it only refers to it.
enum KVOSpecAttrQuality { sp_aggregated = 1, sp_referenced = 2 };

#define KVOISpecObject_METHODS(M)                                                                \
  M(KVOISpecObject*, GetFather, (), (), )                                                        \
  M(KVOIContainer*, GetFeatContainer, (), (), )                                                  \
  M(int, IsSubTypeOf, (const char* lateType), (lateType), )                                      \
  M(const char*, GetType, (), (), )                                                              \
  M(HRESULT, AddAttribute, (const char* name, int kind), (name, kind), )                         \
  M(HRESULT, RemoveComponent, (KVOISpecObject * child, int mode), (child, mode), )               \
  M(HRESULT, ListObjectsOfClass, (const char* className, KVOListValKVOBaseUnknown_var& objects), \
    (className, objects), )                                                                      \
  M(HRESULT, ListPointingAttributes, (const char* typeName, KVOListValKVOBaseUnknown_var& keys), \
    (typeName, keys), )                                                                          \
  M(int, IsUpToDate, (KVOIDomain* domain = nullptr), (domain), )                                 \
  M(void, Update, (KVOIDomain* domain = nullptr), (domain), )                                    \
  M(unsigned, GetUpdateStamp, (), (), )                                                          \
  M(KVOISpecObject*, GetTypeObject, (), (), )                                                    \
  M(KVOBaseUnknown*, GetOwner, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISpecObject, KVOBaseUnknown)
