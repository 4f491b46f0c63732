#pragma once
// A B-Rep feature: the feature that carries it, the B-Rep access objects of what it designates in
// the result of a feature, and the cells it designates in a geometry (a KVOError when it designates
// nothing there).
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIMfBRep_METHODS(M)                                                                             \
  M(KVOISpecObject_var, GetCarryingFeature, (), (), )                                                     \
  M(HRESULT, ListDesignatedObjects,                                                                       \
    (KVOListValKVOBaseUnknown_var & objects, KVOBaseUnknown * resultFeature), (objects, resultFeature), ) \
  M(HRESULT, GetCellsInGeometry, (KVOBaseUnknown * geometry, KVOListValKVOBaseUnknown_var & cells),       \
    (geometry, cells), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMfBRep, KVOBaseUnknown)
