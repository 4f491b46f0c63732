#pragma once
// A text shown to the user (its title); the user cannot change it.
#include "KVODialog.h"

class KVODlgLabel : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgLabel(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgLabel() override;
  std::string GetValueText() const override { return GetTitle().str(); }
};
