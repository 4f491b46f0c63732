/*
 * Opens and closes a menu by flipping its visibility and then notifying; Press chooses between the
 * two by the current state.
 */
#include "KVODlgContextualMenu.h"

KVO_IMPLEMENT_CLASS(KVODlgContextualMenu, Implementation, KVODialog)

KVODlgContextualMenu::KVODlgContextualMenu(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {
  SetVisibility(Hidden);
}

KVODlgContextualMenu::~KVODlgContextualMenu() = default;

HRESULT KVODlgContextualMenu::Popup() {
  // A menu already shown fails, so no notification goes out without a change.
  if (!GetSensitivity() || GetVisibility() == Shown) return E_FAIL;
  SetVisibility(Shown);
  Notify(KVODlgNotification::Visibility);
  return S_OK;
}

HRESULT KVODlgContextualMenu::Dismiss() {
  // Sensitivity is not asked here: an insensitive menu can still be closed.
  if (GetVisibility() == Hidden) return E_FAIL;
  SetVisibility(Hidden);
  Notify(KVODlgNotification::Visibility);
  return S_OK;
}

HRESULT KVODlgContextualMenu::Press() {
  return GetVisibility() == Shown ? Dismiss() : Popup();
}
