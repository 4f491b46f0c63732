#pragma once
// What the feature modeler asks a 3D element about the colours of the cells it shows: the element's
// own colour, the colours on its B-Rep nodes and those of its colour features, with their priorities.
// A solid answers what the body it lies in answers.
#include "KVOInterface.h"
#include "KVOBrpBucketTable.h"
#include "KVORawCollPV.h"

class KVO_EXPORT KVOEGeomProperties : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIQXProperties.
  HRESULT GetGeometriesWithProperties(KVORawCollPV** list, int mode, unsigned pass, unsigned filter,
                                      KVOBrpBucketTable* table);
};
