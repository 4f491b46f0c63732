#pragma once
// A panel of the frame, on its main window (without a frame, on no window).
#include "KVODlgDialog.h"

class KVOFrmDialog : public KVODlgDialog {
  KVO_DECLARE_CLASS
 public:
  explicit KVOFrmDialog(const KVOString& name, unsigned int style = OKCancel);
  // On another window of the frame (null: on no window).
  KVOFrmDialog(KVODialog* parent, const KVOString& name, unsigned int style);
  ~KVOFrmDialog() override;
};
