#pragma once
// The adapter base of the graphic properties of faces; a tie of KVOIMeshGraphicProperties forwards each
// operation to the one of the same name.
#include "KVOExtIGraphicProperties.h"
#include "KVOIMeshGraphicProperties.h"

class KVOExtIMeshGraphicProperties : public KVOExtIGraphicProperties<KVOVPMesh> {
  KVO_DECLARE_CLASS
 public:
  virtual HRESULT SetOpacity(unsigned opacity);
  virtual unsigned GetOpacity();
  // Takes every value of other (E_INVALIDARG for null).
  virtual HRESULT SetValue(KVOIMeshGraphicProperties* other);
};
