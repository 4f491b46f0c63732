#pragma once
// Children of a feature. Type names are interface names (the child answers the interface) or late
// types and classes (the child's implementation is a kind of it); the lists are snapshots in tree order.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"

#define KVOIDescendants_METHODS(M)                                                           \
  M(HRESULT, Append, (KVOISpecObject * child), (child), )                                    \
  M(HRESULT, AddChild, (KVOISpecObject * child, int position), (child, position), )          \
  M(HRESULT, RemoveChild, (KVOISpecObject * child), (child), )                               \
  M(void, GetDirectChildren, (const char* typeName, KVOListValKVOISpecObject_var& children), \
    (typeName, children), )                                                                  \
  M(void, GetAllChildren, (const char* typeName, KVOListValKVOISpecObject_var& descendants), \
    (typeName, descendants), )                                                               \
  M(int, GetPosition, (KVOISpecObject * child), (child), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDescendants, KVOBaseUnknown)
