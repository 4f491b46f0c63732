#pragma once
// A push button of a panel; pressing it sends Activate.
#include "KVODlgPushItem.h"

class KVODlgPushButton : public KVODlgPushItem {
  KVO_DECLARE_CLASS
 public:
  KVODlgPushButton(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODlgPushButton() override;
};
