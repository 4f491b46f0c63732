#pragma once
// The part-infrastructure options through a part or shape document, each read or written through the
// setting controller made for that call.
#include "KVOIIniAccessToPartInfrastructureOptions.h"

class KVO_EXPORT KVOEAccessToPartInfrastructureOptions : public KVOIIniAccessToPartInfrastructureOptions {
  KVO_DECLARE_CLASS
 public:
  // 1 and 2 are read as they are and 0 as 0; another stored value is no option: 0 and E_FAIL.
  HRESULT GetInfrastructureOption(unsigned int* option) override;
  // 0, 1 or 2; E_FAIL, nothing written, for another value.
  HRESULT SetInfrastructureOption(unsigned int option) override;
  HRESULT GetKeepLinkOption(unsigned char* keepLink) override;
  HRESULT GetConfirmLinkCreationOption(unsigned char* confirm) override;
};
