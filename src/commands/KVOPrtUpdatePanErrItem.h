#pragma once
// An item of the update error panel's contextual menu: it starts its command header.
#include "KVODlgPushItem.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVOCommandHeader;

class KVO_EXPORT KVOPrtUpdatePanErrItem : public KVODlgPushItem {
  KVO_DECLARE_CLASS
 public:
  KVOPrtUpdatePanErrItem(KVODialog* menu, const KVOString& name, KVOCommandHeader* header);
  ~KVOPrtUpdatePanErrItem() override;

 private:
  void OnActivate(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  KVOClassHandle<KVOCommandHeader> _header;
  unsigned long _callback = 0;
};
