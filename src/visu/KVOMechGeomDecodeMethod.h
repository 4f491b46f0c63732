#pragma once
// A pick on 3D geometry decodes to the geometry itself when it is a shape; a wireframe element gives
// way to the wireframe element the pick context names.
#include "KVOIDecodeMethod.h"

class KVOMechGeomDecodeMethod : public KVOIDecodeMethod {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOMechGeomDecodeMethod, KVOBaseUnknown, KVOIDecodeMethod)
 public:
  HRESULT DecodeElement(KVOBaseUnknown* context, KVOBaseUnknown** element) override;
};
