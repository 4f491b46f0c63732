#include "KVOEPartBrokenManage.h"

#include "KVOIDruPartBrokenManage.h"

KVO_IMPLEMENT_EXTENSION(KVOEPartBrokenManage, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIDruPartBrokenManage, KVOEPartBrokenManage)

HRESULT KVOEPartBrokenManage::DiagnoseMembers(const std::vector<KVOBaseUnknown*>&) {
  return S_OK;
}

HRESULT KVOEPartBrokenManage::GetDiagnosis(unsigned& state, KVOUnicodeString& message) {
  state = _state;
  message = _message;
  return S_OK;
}

void KVOEPartBrokenManage::SetDiagnosis(unsigned state, const KVOUnicodeString& message) {
  _state = state;
  _message = message;
}
