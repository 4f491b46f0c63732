#pragma once
// Sent by the sketcher on a sketch whose edition starts, as a change of the sketch's activation. The
// sketcher's classes are known from the first edition on, as they would be once its library is loaded.
#include "KVOModify.h"

class KVOSketchUIActivate : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOSketchUIActivate(KVOBaseUnknown* sketch);
  KVOSketchUIActivate* Clone() const override { return new KVOSketchUIActivate(*this); }
};
