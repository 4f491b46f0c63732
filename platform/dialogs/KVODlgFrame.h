#pragma once
// A frame grouping controls; it has no value of its own.
#include "KVODialog.h"

class KVODlgFrame : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgFrame(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgFrame() override;
};
