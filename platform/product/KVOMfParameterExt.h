#pragma once
// Parameters ("MFparameter"): their 3D display, and the constraint they drive (attribute "Constraint").
#include "KVOICstInternal.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOMfExtension.h"

class KVOMfParameterExt : public KVOIDimDimensionStyle, public KVOICstInternal, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetDisplay(int& displayed) override;
  HRESULT SetDisplay(const unsigned char& displayed) override;
  HRESULT GetConstrainedElement(KVOBaseUnknown_var& element, int mode) override;
};
