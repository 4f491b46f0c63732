/*
 * Registers the label class and passes construction straight on to KVODialog.
 */
#include "KVODlgLabel.h"

KVO_IMPLEMENT_CLASS(KVODlgLabel, Implementation, KVODialog)

KVODlgLabel::KVODlgLabel(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgLabel::~KVODlgLabel() = default;
