#pragma once
// A push button of a panel, with an icon or its title; pressing it sends PushButtonActivate (its kind
// derives from Activate).
#include "KVODlgPushItem.h"

class KVODlgPushButton : public KVODlgPushItem {
  KVO_DECLARE_CLASS
 public:
  KVODlgPushButton(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgPushButton() override;

 protected:
  const char* ActivateKind() const override { return KVODlgNotification::PushButtonActivate; }
};
