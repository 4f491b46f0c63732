#pragma once
// A B-Rep feature: the feature that carries it, the B-Rep access objects of what it designates in the
// result of a feature, the cells it designates in a geometry (a KVOError when it designates nothing
// there), the kind of element it designates (as KVOIBRepAccess reports it for an access, known also when
// the cell is gone), the first cell it designates in the result of the feature it designates (null
// when that result has none), and whether another object is related to it: a B-Rep feature that
// designates the same cell of the same feature. The designated feature is the one whose result holds the
// cell (null when it left the model); the element for display is the access of that cell in its result,
// as a preview shows it (null when the result has no such cell).
#include "KVOBRepElementKind.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIMfBRep_METHODS(M)                                                                             \
  M(KVOISpecObject_var, GetCarryingFeature, (), (), )                                                     \
  M(HRESULT, ListDesignatedObjects,                                                                       \
    (KVOListValKVOBaseUnknown_var & objects, KVOBaseUnknown * resultFeature), (objects, resultFeature), ) \
  M(HRESULT, GetCellsInGeometry, (KVOBaseUnknown * geometry, KVOListValKVOBaseUnknown_var & cells),       \
    (geometry, cells), )                                                                                  \
  M(KVOBRepElementKind, GetElementKind, (), (), )                                                         \
  M(KVOBaseUnknown_var, GetFirstCell, (), (), )                                                           \
  M(int, IsRelatedTo, (KVOBaseUnknown * object), (object), )                                              \
  M(KVOISpecObject_var, GetDesignatedFeature, (), (), )                                                   \
  M(KVOBaseUnknown_var, GetDisplayElement, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfBRep, KVOBaseUnknown)
