#pragma once
// The header of a copy, cut, paste or delete command, with the edit mode it runs in.
#include "KVOCommandHeader.h"

class KVOCCPEditHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOCCPEditHeader(const KVOString& name, const KVOString& library, const KVOString& className, int ccpMode);
  ~KVOCCPEditHeader() override;

  int GetCCPMode() const { return _ccpMode; }

 private:
  int _ccpMode;
};
