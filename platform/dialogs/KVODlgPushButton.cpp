/*
 * Registers the push button class and passes construction on to its base, KVODlgPushItem.
 */
#include "KVODlgPushButton.h"

KVO_IMPLEMENT_CLASS(KVODlgPushButton, Implementation, KVODlgPushItem)

KVODlgPushButton::KVODlgPushButton(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODlgPushItem(parent, name, style) {}

KVODlgPushButton::~KVODlgPushButton() = default;
