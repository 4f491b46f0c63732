/*
 * Builds frame dialogs on one of two parents: the main window found when the constructor runs, or
 * the dialog given.
 */
#include "KVOFrmDialog.h"

#include "KVOApplicationFrame.h"

KVO_IMPLEMENT_CLASS(KVOFrmDialog, Implementation, KVODlgDialog)

KVOFrmDialog::KVOFrmDialog(const KVOString& name, unsigned int style)
    : KVODlgDialog(KVOApplicationFrame::GetFrameMainWindow(), name, style) {}

KVOFrmDialog::KVOFrmDialog(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODlgDialog(parent, name, style) {}

KVOFrmDialog::~KVOFrmDialog() = default;
