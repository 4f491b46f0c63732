#pragma once
// What an imported element ("MechanicalImport") answers as a link: its state is the integer attribute
// "SyncState".
#include "KVOIExternalLink.h"
#include "KVOISynchronize.h"
#include "KVOMfExtension.h"

class KVOMfLinkExt : public KVOISynchronize, public KVOIExternalLink, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetSynchronizationState(int& state) override;
  HRESULT Synchronize() override;
  int GetState() override;
  int GetLinkKind() override;
};
