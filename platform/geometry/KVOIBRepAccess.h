#pragma once
// Access to a cell (face, edge, vertex) of a feature's result, by the cell's name: it still designates
// the cell after the result is recomputed. The feature and the cells may raise a platform error
// (KVOError) when the access no longer designates anything.
//   GetElementKind  the kind of element it designates, known also when the cell has left the result;
//   IsSameElement   1 when the other access designates the same element: with mode 5 the same cell of
//                   whichever result shows it (an access decoded on a later feature's result matches
//                   one decoded on the feature that made the cell); with any other mode also through
//                   the same feature;
//   GetFunctionalCounterpart  the access to the same cell on what the functional body holding the
//                   designated feature shows (a body of kind "FunctionalSolid", "MainFunctionalSetSolid"
//                   or "MainFunctionalSetHYXGeom"); null when no such body holds it or shows the cell;
//   GetEquivalents  the accesses, on the result of the feature given (null: the designated feature), to
//                   the cells that the designated one became there, each with a reference the caller
//                   releases; E_FAIL, nothing appended, when there are none. Option 5 looks through
//                   whichever result shows them; the stand-in's cells keep their name through the
//                   features built on them, so every option finds them by it. A KVOError when no feature
//                   is given and the designated one is gone;
//   GetBody         a body made for the caller, of a copy of the designated cell, in the geometric
//                   container of the cell: the model does not hold it, and the caller removes it from that
//                   container once done; null when the cell is gone.
#include "KVOBRepElementKind.h"
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListPtrKVOIBRepAccess.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

using KVOIBRepAccess_var = KVOHandle<KVOIBRepAccess>;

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
  M(int, IsSameElement, (KVOIBRepAccess * other, int mode), (other, mode), )                           \
  M(KVOIBRepAccess_var, GetFunctionalCounterpart, (), (), )                                            \
  M(HRESULT, GetEquivalents,                                                                           \
    (KVOISpecObject * onFeature, int option, KVOListPtrKVOIBRepAccess& equivalents),                   \
    (onFeature, option, equivalents), )                                                                \
  M(KVOBaseUnknown_var, GetBody, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIBRepAccess, KVOBaseUnknown)
