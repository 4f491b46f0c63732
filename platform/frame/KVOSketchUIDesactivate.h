#pragma once
// Sent by the sketcher on a sketch whose edition ends (see KVOSketchUIActivate).
#include "KVOModify.h"

class KVOSketchUIDesactivate : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOSketchUIDesactivate(KVOBaseUnknown* sketch);
  KVOSketchUIDesactivate* Clone() const override { return new KVOSketchUIDesactivate(*this); }
};
