#pragma once
// The 3D compass dropped on a face of a part (late type "KVORSurImpl"): a face that cannot tell which
// side its material lies on turns the compass over, half a turn about its first direction, so that the
// compass does not claim a side the face does not know.
#include "KVOI3DCompassSnap.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOBRepAccess3DCompassSnapExt : public KVOI3DCompassSnap {
  KVO_DECLARE_CLASS
 public:
  KVOBRepAccess3DCompassSnapExt();
  ~KVOBRepAccess3DCompassSnapExt() override;

  // 0 with the axis as it was when the object or the axis is missing, when the object has no
  // orientation or its orientation answers; otherwise the axis turned over, E_FAIL when the axis refuses
  // its new directions.
  HRESULT Snap(KVOBaseUnknown* object, KVOBaseUnknown* context, KVOMathAxis* axis) override;
};
