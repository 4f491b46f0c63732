#pragma once
// Showing a part document from its cached graphic stream: the cached reps handed to their features
// once per document, the stream's root rep for a caller that shows it whole, reps held for the
// document's life, and a fresh start.
#include "KVOInterface.h"

class KVORep;

#define KVOIQXFastVisualization_METHODS(M)                                                            \
  M(HRESULT, LoadAndMapCache, (const KVOBaseUnknown_var& partContainer), (partContainer), )           \
  M(HRESULT, GetCachedRep, (const KVOBaseUnknown_var& geoFactory, KVORep*& rep), (geoFactory, rep), ) \
  M(void, AddRep, (KVORep * rep), (rep), )                                                            \
  M(void, Reset, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIQXFastVisualization, KVOBaseUnknown)
