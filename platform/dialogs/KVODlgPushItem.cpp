/*
 * Gives derived items one shared Press: it refuses while insensitive, otherwise notifies with the
 * kind their ActivateKind override returns.
 */
#include "KVODlgPushItem.h"

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgPushItem, Implementation, KVODialog)

KVODlgPushItem::KVODlgPushItem(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgPushItem::~KVODlgPushItem() = default;

HRESULT KVODlgPushItem::Press() {
  if (!GetSensitivity()) return E_FAIL;
  Notify(ActivateKind());
  return S_OK;
}
