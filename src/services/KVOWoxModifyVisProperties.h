#pragma once
// The program's vis-property refresh; its clone keeps whether it came from an undo or a redo.
#include "KVOModifyVisProperties.h"

class KVOWoxModifyVisProperties : public KVOModifyVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOWoxModifyVisProperties(KVOBaseUnknown* object, const KVOPathElement& path, int geomType,
                            KVOVisPropertyType type, const KVOVisPropertiesValues& values);
  ~KVOWoxModifyVisProperties() override = default;

  KVOWoxModifyVisProperties* Clone() const override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }
};
