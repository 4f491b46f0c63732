#pragma once
// The visualisation interfaces, besides the standard 3D one, through which an element is shown.
// GetVisuInterface empties the list and fills it with pointers to the element's own identifiers,
// valid until the element's list next changes.
#include "KVOInterface.h"
#include "KVORawCollPV.h"

#define KVOIVisuInterfaces_METHODS(M)                                            \
  M(HRESULT, GetVisuInterface, (KVORawCollPV & interfaces), (interfaces), )      \
  M(HRESULT, SetVisuInterface, (const KVORawCollPV& interfaces), (interfaces), ) \
  M(HRESULT, AddVisuInterface, (const IID& iid), (iid), )                        \
  M(HRESULT, RemVisuInterface, (const IID& iid), (iid), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuInterfaces, KVOBaseUnknown)
