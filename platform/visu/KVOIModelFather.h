#pragma once
// The record of the fathers of an object for events. Fathers are held weakly and listed in the order
// they were added; one that has gone is no longer listed. GetFathers gives the record's own array
// (no references), valid until the record's next call, with a null entry after the last father.
// Every operation works only while KVOGofLevelManager::GOF_CONNECTION_WITH_FATHER answers non-zero:
// otherwise IsLinkedTo answers 0 and the others E_FAIL, and what is recorded is kept for later.
#include "KVOInterface.h"

class KVOIModelFather;

#define KVOIModelFather_METHODS(M)                                \
  M(int, IsLinkedTo, (KVOIModelFather * other), (other), )        \
  M(HRESULT, AddFather, (KVOBaseUnknown * feature), (feature), )  \
  M(HRESULT, RemoveFather, (KVOBaseUnknown * father), (father), ) \
  M(HRESULT, GetFathers, (int& count, KVOBaseUnknown**& fathers), (count, fathers), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIModelFather, KVOBaseUnknown)
