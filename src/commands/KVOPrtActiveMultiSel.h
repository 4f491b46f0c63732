#pragma once
// The list of every feature the activity panel names, opened from its multi-selection button; its
// close box hides it.
#include "KVODlgDialog.h"
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"

class KVO_EXPORT KVOPrtActiveMultiSel : public KVODlgDialog {
  KVO_DECLARE_CLASS
 public:
  // One line per alias.
  KVOPrtActiveMultiSel(KVODialog* parent, const KVOListValKVOUnicodeString& aliases);
  ~KVOPrtActiveMultiSel() override;

 private:
  void OnClose(KVOCommand*, KVONotification*, KVOCommandClientData);
};
