#pragma once
// A contextual menu on a control (its parent): its items are the KVODlgPushItems under it. It starts
// hidden; the user opens it (Popup, or Press while hidden) and closes it (Dismiss, or Press while
// shown), and each change of its visibility sends Visibility; GetVisibility then answers Shown or Hidden.
#include "KVODialog.h"

class KVODlgContextualMenu : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  KVODlgContextualMenu(KVODialog* parent, const KVOString& name, unsigned int style = 0x20000);
  ~KVODlgContextualMenu() override;

  HRESULT Popup();
  HRESULT Dismiss();
  HRESULT Press() override;
};
