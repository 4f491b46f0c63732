/*
 * A menu item that takes its title from a command header and starts that header when it is
 * activated.
 */
#include "KVOPrtUpdatePanErrItem.h"

#include "KVOCommandHeader.h"

KVO_IMPLEMENT_CLASS(KVOPrtUpdatePanErrItem, Implementation, KVODlgPushItem)

KVOPrtUpdatePanErrItem::KVOPrtUpdatePanErrItem(KVODialog* menu, const KVOString& name,
                                               KVOCommandHeader* header)
    : KVODlgPushItem(menu, name, 0), _header(header) {
  // Without a header the title is not set here, and activating the item does nothing.
  if (_header) SetTitle(_header->GetTitle());
  _callback = AddAnalyseNotificationCB(this, GetMenuIActivateNotification(),
                                       KVO_COMMAND_METHOD(KVOPrtUpdatePanErrItem::OnActivate));
}

KVOPrtUpdatePanErrItem::~KVOPrtUpdatePanErrItem() {
  // The callback targets this item, so it must not outlive it.
  RemoveAnalyseNotificationCB(_callback);
}

void KVOPrtUpdatePanErrItem::OnActivate(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (_header) _header->StartCommand();
}
