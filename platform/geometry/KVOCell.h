#pragma once
// A cell of a topological body: a face (dimension 2), an edge (1) or a vertex (0), with its name
// within the body, its display identifier and the geometry that carries it.
#include "KVOGeometry.h"
#include "KVOInterface.h"

#define KVOCell_METHODS(M)                 \
  M(int, GetDimension, (), (), )           \
  M(const char*, GetCellName, (), (), )    \
  M(unsigned, GetBraskId, (), (), )        \
  M(const char*, GetSurfaceType, (), (), ) \
  M(KVOBaseUnknown_var, GetSupport, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOCell, KVOGeometry)
