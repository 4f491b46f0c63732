#pragma once
// Attaches a feature's visualisation to the visualisation manager for export: attach with flags,
// detach, the current rep while attached (no reference for the caller), and the bounds of a series of
// attachments.
#include "KVOInterface.h"

class KVORep;

#define KVOIDruExportVisu_METHODS(M)         \
  M(HRESULT, Attach, (int flags), (flags), ) \
  M(HRESULT, Detach, (), (), )               \
  M(KVORep*, GetRep, (), (), )               \
  M(void, BeginSeries, (), (), )             \
  M(HRESULT, EndSeries, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruExportVisu, KVOBaseUnknown)
