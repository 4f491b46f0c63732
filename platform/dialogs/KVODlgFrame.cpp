/*
 * Registers the frame class and leaves construction wholly to its base, KVODialog.
 */
#include "KVODlgFrame.h"

KVO_IMPLEMENT_CLASS(KVODlgFrame, Implementation, KVODialog)

KVODlgFrame::KVODlgFrame(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgFrame::~KVODlgFrame() = default;
