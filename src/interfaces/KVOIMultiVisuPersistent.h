#pragma once
// The dress-up visualisation interfaces a 3D geometrical element uses, saved as a mask over its part's
// table of interfaces. The identifiers handed out point into that table: valid while the part's table
// lives, a clean included, never to be freed. GetVisuIntfList: S_OK with the list filled (made when null,
// then the caller's), 1 when the element uses none, E_FAIL without its part's table.
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVORawCollPV.h"

#define KVOIMultiVisuPersistent_METHODS(M)                      \
  M(HRESULT, AddVisuIntf, (const IID& visuIID), (visuIID), )    \
  M(HRESULT, RemoveVisuIntf, (const IID& visuIID), (visuIID), ) \
  M(HRESULT, IsVisuIntfUsed, (const IID& visuIID), (visuIID), ) \
  M(HRESULT, GetVisuIntfList, (KVORawCollPV * &visuIIDs), (visuIIDs), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMultiVisuPersistent, KVOBaseUnknown)
