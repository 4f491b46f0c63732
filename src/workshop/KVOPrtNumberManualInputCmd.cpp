/*
 * Leads the user through one input from start to end. Activation creates the dialog and subscribes
 * to its notifications; the handlers hide it, do their work and request the command's destruction.
 * OK reads the number, has the part made and passes the result to the transition command, or opens
 * an error box. The dialog is let go in the destructor, so neither handler has to do it.
 */
#include "KVOPrtNumberManualInputCmd.h"

#include "KVOMsgCatalog.h"
#include "KVOPrdTypeDlg.h"
#include "KVOPrtCmdTransition.h"
#include "KVOZOLTNotify.h"
#include "PrdAddNewPart.h"

namespace {
constexpr unsigned int kErrorStyle = 0x10000000;

// The user pressed OK: a part that could not be made is not left unsaid.
void TellNoPartMade(const KVOUnicodeString& number) {
  const KVOUnicodeString text = KVOMsgCatalog::BuildMessage("KVOPrdTypeDlg", "NoPartMade", &number, 1,
                                                            "No part was made under the product.");
  const KVOUnicodeString title =
      KVOMsgCatalog::BuildMessage("KVOZOLTNotify", "TitleError", nullptr, 0, "Error");
  new KVOZOLTNotify(text, title, kErrorStyle);  // the box ends itself once the user closed it
}
}  // namespace

KVOPrtNumberManualInputCmd::KVOPrtNumberManualInputCmd(KVOBaseUnknown* product, const KVOPathElement& path)
    : KVOCommand(nullptr, "KVOPrtNumberManualInputCmd", KVOCommandModeExclusive),
      _product(product),
      _path(path) {
  // The test is on the converted handle, so an object that does not answer KVOIProduct ends the
  // command just as null does.
  if (!_product) RequestDelayedDestruction();
}

KVOPrtNumberManualInputCmd::~KVOPrtNumberManualInputCmd() {
  if (_dialog) {
    _dialog->RequestDelayedDestruction();
    _dialog = nullptr;
  }
}

KVOStatusChangeRC KVOPrtNumberManualInputCmd::Activate(KVOCommand*, KVONotification*) {
  // A second activation stops here, so there is neither a second dialog nor a second set of
  // callbacks.
  if (_dialog) return KVOStatusChangeRCCompleted;
  _dialog = new KVOPrdTypeDlg;
  // The dialog's notifications come to the command, which hears OK, Cancel and the close box.
  _dialog->SetFather(this);
  _dialog->SetVisibility(KVODialog::Shown);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification(),
                           KVO_COMMAND_METHOD(KVOPrtNumberManualInputCmd::OnOK));
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOPrtNumberManualInputCmd::OnCancel));
  AddAnalyseNotificationCB(_dialog, _dialog->GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOPrtNumberManualInputCmd::OnCancel));
  return KVOStatusChangeRCCompleted;
}

void KVOPrtNumberManualInputCmd::OnOK(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (_dialog) {
    // Hidden first, so that it is off the screen while the part is made or the error box opens;
    // the dialog object still exists, and its text can be read.
    _dialog->SetVisibility(KVODialog::Hidden);
    const KVOUnicodeString number = _dialog->GetPartNumber();
    // The temporary string behind the character pointer lives until the call returns. A null
    // result is the one sign of failure looked at.
    KVOBaseUnknown_var made = PrdAddNewPart(_product.get(), nullptr, number.str().c_str());
    if (made)
      KVOPrtCmdTransition::ActivateNewProduct(_path, made.get());
    else
      TellNoPartMade(number);
  }
  // Reached on success and failure alike, so one OK ends the command.
  RequestDelayedDestruction();
}

void KVOPrtNumberManualInputCmd::OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (_dialog) _dialog->SetVisibility(KVODialog::Hidden);
  RequestDelayedDestruction();
}
