#pragma once
// Part-infrastructure options as a document of the part modeler gives them to other libraries: the
// infrastructure option (0, 1 or 2), which may also be written, and the keep-link and confirm-link-creation
// options.
#include "KVOInterface.h"

#define KVOIIniAccessToPartInfrastructureOptions_METHODS(M)               \
  M(HRESULT, GetInfrastructureOption, (unsigned int* option), (option), ) \
  M(HRESULT, SetInfrastructureOption, (unsigned int option), (option), )  \
  M(HRESULT, GetKeepLinkOption, (unsigned char* keepLink), (keepLink), )  \
  M(HRESULT, GetConfirmLinkCreationOption, (unsigned char* confirm), (confirm), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIIniAccessToPartInfrastructureOptions, KVOBaseUnknown)
