#pragma once
// Access to a cell (face, edge, vertex) of a feature's result, by the cell's name: it still designates
// the cell after the result is recomputed. The feature and the cells may raise a platform error
// (KVOError) when the access no longer designates anything.
//   GetElementKind  the kind of element it designates, known also when the cell has left the result;
//   IsSameElement   1 when the other access designates the same element: with mode 5 the same cell of
//                   whichever result shows it (an access decoded on a later feature's result matches
//                   one decoded on the feature that made the cell); with any other mode also through
//                   the same feature.
#include "KVOBRepElementKind.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

#define KVOIBRepAccess_METHODS(M)                                                                      \
  M(KVOISpecObject_var, GetFeature, (), (), )                                                          \
  M(HRESULT, GetCells, (KVOListValKVOBaseUnknown_var & cells), (cells), )                              \
  M(KVOBaseUnknown_var, GetCell, (), (), )                                                             \
  M(KVOString, GetFaceName, (int option), (option), )                                                  \
  M(KVOBaseUnknown_var, GetGeometry, (), (), )                                                         \
  M(KVOBaseUnknown_var, GetNode, (), (), )                                                             \
  M(HRESULT, GetCellsInBody, (KVOBaseUnknown * body, int option, KVOListValKVOBaseUnknown_var& cells), \
    (body, option, cells), )                                                                           \
  M(KVOBRepElementKind, GetElementKind, (), (), )                                                      \
  M(int, IsSameElement, (KVOIBRepAccess * other, int mode), (other, mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBRepAccess, KVOBaseUnknown)
