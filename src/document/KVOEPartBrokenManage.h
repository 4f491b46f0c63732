#pragma once
// The broken-part diagnosis of a part: a sheet-metal part that does not take the sheet-metal caution, or
// a backup feature outside an ordered solid body, makes the part broken (state 1) with a message for the
// user naming the part or the backup feature. Once broken, a part stays broken.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVO_EXPORT KVOEPartBrokenManage : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEPartBrokenManage() = default;
  ~KVOEPartBrokenManage() override = default;

  // KVOIDruPartBrokenManage. The members are those of the part's container; always S_OK. Each broken
  // backup feature builds the message again, so the message names the last one.
  HRESULT DiagnoseMembers(const std::vector<KVOBaseUnknown*>& members);
  // What was recorded; always S_OK.
  HRESULT GetDiagnosis(unsigned& state, KVOUnicodeString& message);

  // Records a diagnosis as the diagnosis of the members does, for a caller that knows the part broken
  // by other means (tests and scripts that open a part as broken).
  void SetDiagnosis(unsigned state, const KVOUnicodeString& message);

 private:
  // The catalog's message for the key, built with the alias of the object; empty when the catalog or
  // the alias cannot be had.
  static KVOUnicodeString Message(const char* key, KVOBaseUnknown* named);

  unsigned _state = 0;
  KVOUnicodeString _message;
};
