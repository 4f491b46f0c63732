#pragma once
// What the modeler asks a 3D element or a body about the colours of the cells it shows: a list of
// KVOQXGeometryWithProperties records, one per cell (*list is made when null; the caller owns the
// list and its records). Mode 0 or 1; the pass value is handed on; the filter and the tag table (cell
// tag to 1-based position, or null) are described where the interface is implemented.
#include "KVOBrpBucketTable.h"
#include "KVOInterface.h"
#include "KVORawCollPV.h"

#define KVOIQXProperties_METHODS(M)                                                             \
  M(HRESULT, GetGeometriesWithProperties,                                                       \
    (KVORawCollPV * *list, int mode, unsigned pass, unsigned filter, KVOBrpBucketTable* table), \
    (list, mode, pass, filter, table), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIQXProperties, KVOBaseUnknown)
