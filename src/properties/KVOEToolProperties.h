#pragma once
// What the feature modeler asks a body or set about the colours of the cells it shows: those of the
// children it shows, and the colours of the solids a boolean operation brings into it, mapped onto
// the cells of its main solid.
#include "KVOInterface.h"
#include "KVOBrpBucketTable.h"
#include "KVORawCollPV.h"

class KVO_EXPORT KVOEToolProperties : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIQXProperties.
  HRESULT GetGeometriesWithProperties(KVORawCollPV** list, int mode, unsigned pass, unsigned filter,
                                      KVOBrpBucketTable* table);
};
