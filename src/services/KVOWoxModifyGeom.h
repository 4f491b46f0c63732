#pragma once
// A refresh of the geometry of an object.
#include "KVOWoxModify.h"

class KVOWoxModifyGeom : public KVOWoxModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxModifyGeom(const KVOBaseUnknown* object);
  ~KVOWoxModifyGeom() override = default;

  KVOWoxModifyGeom* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
