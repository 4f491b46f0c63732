/*
 * Turns a press into a change of state: Press notes the kind of click, StartCommand derives the
 * next state and SetCheck stores it.
 */
#include "KVOCheckHeader.h"

#include "KVOCallOnExit.h"

KVO_IMPLEMENT_CLASS(KVOCheckHeader, Implementation, KVOCommandHeader)

KVOCheckHeader::KVOCheckHeader(const KVOString& name, const KVOString&)
    : KVOCommandHeader(name, KVOString(), KVOString(), nullptr, 1) {}

KVOCheckHeader::KVOCheckHeader(const KVOCommandHeader* original) : KVOCommandHeader(original) {
  if (auto* check = dynamic_cast<const KVOCheckHeader*>(original)) {
    _check = check->_check;
    _contextCanChange = check->_contextCanChange;
    _iconBoxAutoSelect = check->_iconBoxAutoSelect;
  }
}

KVOCheckHeader::~KVOCheckHeader() = default;

void KVOCheckHeader::SetCheck(int state, int notify) {
  // Stored before the hook runs, so SetChecked and SetUnChecked already see the new state.
  _check = state;
  if (!notify) return;
  if (state)
    SetChecked();
  else
    SetUnChecked();
}

// From 0 a single click gives 2 and a double click 1; from 1 or 2 either gives 0.
KVOCommand* KVOCheckHeader::StartCommand() {
  // Toggling is the default press.
  SetCheck(_check ? 0 : (_doubleClick ? 1 : 2), 1);
  return nullptr;
}

void KVOCheckHeader::Press(bool doubleClick) {
  if (!IsAvailable()) return;
  // Declared before single, so it is let go after single has reset _doubleClick.
  KVOBaseUnknown_var keep(this);
  _doubleClick = doubleClick;
  // The click is the press's only: a start by the frame is a single click.
  KVOCallOnExit single([this] { _doubleClick = false; });
  StartCommand();
}

KVOCommandHeader* KVOCheckHeader::Clone() {
  return new KVOCheckHeader(this);
}
