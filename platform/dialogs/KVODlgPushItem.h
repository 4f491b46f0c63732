#pragma once
// An item the user activates (an entry of a menu); pressing it sends MenuItemActivate (its kind
// derives from Activate).
#include "KVODialog.h"

class KVODlgPushItem : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgPushItem(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgPushItem() override;

  HRESULT Press() override;

 protected:
  // The kind Press sends.
  virtual const char* ActivateKind() const { return KVODlgNotification::MenuItemActivate; }
};
