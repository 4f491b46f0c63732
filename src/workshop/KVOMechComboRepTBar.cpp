/*
 * Ties one combo widget to the header that feeds it. The constructor makes the combo in the
 * toolbar and subscribes to its select and drop notifications; the two handlers pass these on to
 * the header's virtual OnComboSelect and OnComboDrop. The destructor undoes this in order: it
 * leaves the header's list, drops the subscriptions, then lets the combo go.
 */
#include "KVOMechComboRepTBar.h"

#include "KVODlgCombo.h"
#include "KVOMechComboHeader.h"

KVO_IMPLEMENT_CLASS(KVOMechComboRepTBar, Implementation, KVOCmdStarterRep)

KVOMechComboRepTBar::KVOMechComboRepTBar(KVOCmdStarter* starter, KVODialog* dialog,
                                         KVOMechComboHeader* header, int style)
    : KVOCmdStarterRep(starter, dialog, header) {
  // Without a header there is no name or receiver for a combo; _combo stays null, and users of
  // GetCombo have to allow for that.
  if (!header) return;
  // The top bit is added to whatever style the header asks for: 0x40000 becomes 0x80040000. The
  // cast to unsigned keeps that bit out of signed arithmetic.
  _combo = new KVODlgCombo(dialog, "widget" + header->GetName().str(),
                           static_cast<unsigned int>(style) | 0x80000000u);
  _combo->SetFather(this);
  _selectCB = AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(),
                                       KVO_COMMAND_METHOD(KVOMechComboRepTBar::OnSelect), _combo);
  _dropCB = AddAnalyseNotificationCB(_combo, _combo->GetComboDropNotification(),
                                     KVO_COMMAND_METHOD(KVOMechComboRepTBar::OnDrop), _combo);
}

KVOMechComboRepTBar::~KVOMechComboRepTBar() {
  // First of all, so that the header no longer reaches a combo that is being taken down.
  if (KVOMechComboHeader* header = ComboHeader()) header->ForgetRep(this);
  if (_combo) {
    _combo->SetFather(nullptr);
    RemoveAnalyseNotificationCB(_selectCB);
    RemoveAnalyseNotificationCB(_dropCB);
    // Destruction is requested, not done on the spot, so the callbacks have to be removed
    // beforehand: the combo can outlive this object.
    _combo->RequestDelayedDestruction();
  }
  _combo = nullptr;
}

KVODialog* KVOMechComboRepTBar::GetDialogObject() const {
  return _combo;
}

KVOMechComboHeader* KVOMechComboRepTBar::ComboHeader() const {
  return dynamic_cast<KVOMechComboHeader*>(GetHeader());
}

void KVOMechComboRepTBar::OnSelect(KVOCommand*, KVONotification*, KVOCommandClientData data) {
  // The client data is the combo pointer given when the callback was added, so the cast restores
  // the type it had there.
  if (KVOMechComboHeader* header = ComboHeader()) header->OnComboSelect(static_cast<KVODlgCombo*>(data));
}

void KVOMechComboRepTBar::OnDrop(KVOCommand*, KVONotification*, KVOCommandClientData data) {
  if (KVOMechComboHeader* header = ComboHeader()) header->OnComboDrop(static_cast<KVODlgCombo*>(data));
}
