#pragma once
// The broken-part diagnosis of a part: the state and message it recorded, state 1 meaning that the part
// is broken. Nothing is recorded until the part is diagnosed.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOEPartBrokenManage : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEPartBrokenManage() = default;
  ~KVOEPartBrokenManage() override = default;

  // KVOIDruPartBrokenManage.
  // Lacks the diagnosis of the members of the part's container: records nothing. S_OK.
  HRESULT DiagnoseMembers(const std::vector<KVOBaseUnknown*>& members);
  // What was recorded; always S_OK.
  HRESULT GetDiagnosis(unsigned& state, KVOUnicodeString& message);

  // Records a diagnosis, as the diagnosis of the members does.
  void SetDiagnosis(unsigned state, const KVOUnicodeString& message);

 private:
  unsigned _state = 0;
  KVOUnicodeString _message;
};
