#pragma once
// The position of a product ("Product") under its father: twelve reals of its attribute "Position",
// the matrix row by row, then the translation.
#include "KVOIMovable.h"
#include "KVOMfExtension.h"

class KVOPrdPositionExt : public KVOIMovable, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetPosition(KVOMathTransformation& position, KVOBaseUnknown* reference) override;
  HRESULT SetPosition(const KVOMathTransformation& position, KVOBaseUnknown* reference) override;
};
