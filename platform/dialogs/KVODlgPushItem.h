#pragma once
// An item the user activates (a menu or list entry); pressing it sends Activate.
#include "KVODialog.h"

class KVODlgPushItem : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgPushItem(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgPushItem() override;

  HRESULT Press() override;
};
