#pragma once
// The part container's factory of the mechanical roots: the part, its bodies and its geometrical sets.
// Each answers the new feature in its out handle and S_OK, or E_FAIL with the handle null. An empty or
// null name gives the feature its type's name numbered after those of the container ("Body.2").
// - CreatePart: the container's part, with its main body and its private sets; flag 1 only
//   (E_INVALIDARG otherwise). E_FAIL when the container has its part already.
// - CreatePartBody: a solid body under the part, at a 1-based position among its children (0 or past
//   the end: last).
// - CreateGeometricalSet: a geometrical set, last under a father (null: the part), which must be the
//   part, a body or a set. Kind 3 a geometrical set, 0 an ordered one; E_INVALIDARG for another kind.
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

#define KVOIMechanicalRootFactory_METHODS(M)                                                            \
  M(HRESULT, CreatePart, (KVOISpecObject_var & part, const char* name, int flag), (part, name, flag), ) \
  M(HRESULT, CreatePartBody, (KVOISpecObject_var & body, const char* name, int position),               \
    (body, name, position), )                                                                           \
  M(HRESULT, CreateGeometricalSet,                                                                      \
    (KVOISpecObject_var & set, KVOISpecObject * father, const char* name, int kind),                    \
    (set, father, name, kind), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMechanicalRootFactory, KVOBaseUnknown)
