#pragma once
// The temporary owner of an element's vis properties: it holds the values a preview sets, answers a
// property it does not hold as a standard value only, and has no owner of its own.
#include "KVOEGeom3DVisProperties.h"

class KVO_EXPORT KVOEGeom3DTemporaryOwner : public KVOEGeom3DVisProperties {
  KVO_DECLARE_CLASS
 public:
  explicit KVOEGeom3DTemporaryOwner(int kind) : KVOEGeom3DVisProperties(kind) {}
  ~KVOEGeom3DTemporaryOwner() override = default;

  // Supplies nothing.
  HRESULT GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                int geomType) override;
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;
};
