#pragma once
// The part container's initialisation, and its show-modification mode: when a show change starts,
// the part is told once.
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOInit.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtContInit : public KVOInit {
  KVO_DECLARE_CLASS
 public:
  KVOPrtContInit() = default;
  ~KVOPrtContInit() override = default;

  // Marks the container initialised once it lives in a document, and diagnoses its part from its members.
  void Init(int destroyExistingData) override;
  // The container itself when it answers the named interface (no reference: its document owns it).
  KVOBaseUnknown* GetRootContainer(const char* interfaceName) override;

  // KVOIWoxModifyShowTransaction: only a change to 1 is passed on to the part.
  void SetModifyShowMode(MWoxModifyShowMode mode);
  MWoxModifyShowMode GetModifyShowMode() const { return _mode; }
  unsigned char IsInitialized() const { return _initialized; }

 private:
  MWoxModifyShowMode _mode = MWoxModifyShowNone;
  unsigned char _initialized = 0;
};
