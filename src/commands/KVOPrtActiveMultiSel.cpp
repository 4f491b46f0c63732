/*
 * Builds a window holding one selector list, with a line for each alias it is given. Its cancel
 * and window-close notifications share one handler, which hides the window and leaves the list
 * filled.
 */
#include "KVOPrtActiveMultiSel.h"

#include "KVODlgSelectorList.h"

KVO_IMPLEMENT_CLASS(KVOPrtActiveMultiSel, Implementation, KVODlgDialog)

namespace {
constexpr unsigned int kStyle = 0x10200100;
constexpr int kAttachedOnFourSides = 15;
}  // namespace

KVOPrtActiveMultiSel::KVOPrtActiveMultiSel(KVODialog* parent, const KVOListValKVOUnicodeString& aliases)
    : KVODlgDialog(parent, "ZukActiveMultiSel", kStyle) {
  AddResourcePath("ZukActiveMultiSel", "KVOPrtActiveDlg");
  auto* list = new KVODlgSelectorList(this, "ZukActiveSelection");
  list->SetGridConstraints(0, 0, 1, 1, kAttachedOnFourSides);
  // The list is as tall as its content: five aliases give five visible lines.
  list->SetVisibleLineCount(aliases.Size());
  for (const KVOUnicodeString& alias : aliases) list->SetLine(alias);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOPrtActiveMultiSel::OnClose));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOPrtActiveMultiSel::OnClose));
}

KVOPrtActiveMultiSel::~KVOPrtActiveMultiSel() = default;

void KVOPrtActiveMultiSel::OnClose(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // Hiding keeps the object alive, so a pointer held by the opener stays valid.
  SetVisibility(Hidden);
}
