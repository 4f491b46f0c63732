#pragma once
// The part's interactive update, for other libraries: the whole part through the update driver, with
// progress and stop points, and the error panel when asked.
#include "KVOIUpdateUI.h"

class KVOEMechPartUpdateUI : public KVOIUpdateUI {
  KVO_DECLARE_CLASS
 public:
  KVOEMechPartUpdateUI() = default;
  ~KVOEMechPartUpdateUI() override;
  // E_FAIL when no driver can be made; otherwise what the run answers.
  HRESULT Update(int report) override;
};
