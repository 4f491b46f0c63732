#pragma once
// What an upgrade is told: the version and level the document was last saved at, those it will next be
// saved at, and an upgrade control value. Each answers E_FAIL, writing nothing, when it is not known.
#include "KVOTypes.h"

class KVOUpgradeContext {
 public:
  virtual HRESULT LastSave(int* version, int* level) const = 0;
  virtual HRESULT NextSave(int* version, int* level) const = 0;
  virtual HRESULT UpgradeControl(unsigned long* control) const = 0;

 protected:
  ~KVOUpgradeContext() = default;
};
