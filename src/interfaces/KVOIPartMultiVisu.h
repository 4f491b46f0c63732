#pragma once
// A part's table of the dress-up visualisation interfaces its elements use, indexed from 0. An
// identifier handed out by GetVisuIID stays valid while the part's extension lives, a clean included.
#include "KVOIID.h"
#include "KVOInterface.h"

#define KVOIPartMultiVisu_METHODS(M)                                            \
  M(HRESULT, AddVisuIID, (const IID& visuIID, int& index), (visuIID, index), )  \
  M(HRESULT, FindVisuIID, (const IID& visuIID, int& index), (visuIID, index), ) \
  M(HRESULT, GetVisuIID, (int index, const IID*& visuIID), (index, visuIID), )  \
  M(int, GetNbVisuIID, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPartMultiVisu, KVOBaseUnknown)
