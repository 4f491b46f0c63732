#pragma once
// The save levels a feature upgrade is told: the version and level the document was last saved at
// (unknown until set), those its next save writes (5/18), and the upgrade control (1). A value of 0 is
// unknown: its getter answers E_FAIL and writes nothing.
#include "KVOInterface.h"
#include "KVOUpgradeContext.h"

class KVO_EXPORT KVOUpgradeContextImpl : public KVOUpgradeContext {
 public:
  KVOUpgradeContextImpl() = default;
  KVOUpgradeContextImpl(const KVOUpgradeContextImpl&) = default;
  KVOUpgradeContextImpl& operator=(const KVOUpgradeContextImpl&) = default;
  virtual ~KVOUpgradeContextImpl() = default;

  HRESULT LastSave(int* version, int* level) const override;
  HRESULT NextSave(int* version, int* level) const override;
  HRESULT UpgradeControl(unsigned long* control) const override;

  void SetLastSave(int version, int level);
  void SetUpgradeControl(unsigned long control);

 private:
  int _lastVersion = 0;
  int _lastLevel = 0;
  int _nextVersion = 5;
  int _nextLevel = 18;
  unsigned long _control = 1;
};
