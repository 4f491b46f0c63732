#pragma once
// The property editors that a part offers in its properties dialog.
#include "KVOIRootProperties.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartRootProperties : public KVOIRootProperties {
  KVO_DECLARE_CLASS
 public:
  // A new list, in the order the dialog shows the editors.
  KVOListValKVOString GetPropertyEditors() override;
};
