#pragma once
// The adapter base of the graphic properties of points; a tie of KVOIPointGraphicProperties forwards
// each operation to the one of the same name.
#include "KVOExtIGraphicProperties.h"
#include "KVOIPointGraphicProperties.h"

class KVOExtIPointGraphicProperties : public KVOExtIGraphicProperties<KVOVPPoint> {
  KVO_DECLARE_CLASS
 public:
  virtual HRESULT SetPointType(unsigned pointType);
  virtual unsigned GetPointType();
  // Takes every value of other (E_INVALIDARG for null).
  virtual HRESULT SetValue(KVOIPointGraphicProperties* other);
};
