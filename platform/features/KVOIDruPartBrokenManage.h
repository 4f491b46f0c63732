#pragma once
// The broken-part diagnosis of a part, which the modeler's interactive layer implements: the diagnosis
// of the members of the part's container (read only), then its answer, a broken status (1 broken) and the
// message for the user.
#include <vector>

#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIDruPartBrokenManage_METHODS(M)                                                \
  M(HRESULT, DiagnoseMembers, (const std::vector<KVOBaseUnknown*>& members), (members), ) \
  M(HRESULT, GetDiagnosis, (unsigned& status, KVOUnicodeString& message), (status, message), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPartBrokenManage, KVOBaseUnknown)
