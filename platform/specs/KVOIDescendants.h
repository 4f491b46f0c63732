#pragma once
// Children of a feature. Type names are interface names (the child answers the interface) or late
// types and classes (the child's implementation is a kind of it); the lists are snapshots in tree order.
// Positions are 1-based; GetPosition answers 0 for an object that is not a direct child. SetPosition
// counts the target position in the list as it stands with the child still in it: a position names the
// slot before the child there (size + 1 the end), so "the other's position + 1" puts the child right
// after the other one and "the other's position" right before it, whichever way the child moves.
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
  M(int, GetPosition, (KVOISpecObject * child), (child), )                                   \
  M(HRESULT, SetPosition, (KVOISpecObject * child, int position), (child, position), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDescendants, KVOBaseUnknown)
