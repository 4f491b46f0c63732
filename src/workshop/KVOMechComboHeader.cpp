/*
 * Keeps one model of a combo (lines, selection, visible sizes) and mirrors it into the combos of
 * the toolbar representations it has created. A setter changes the model first and then goes
 * through _reps with ForEachCombo; CreateToolbarRep replays the model into a combo that arrives
 * later. A representation enters _reps in CreateToolbarRep and leaves it through DestroyToolbarRep
 * or, when it is destroyed another way, through ForgetRep. The list holds plain pointers, so a
 * representation must be taken out before it is gone.
 */
#include "KVOMechComboHeader.h"

#include "KVOCmdStarter.h"
#include "KVOCommandDeletion.h"
#include "KVODlgCombo.h"
#include "KVOMechComboRepTBar.h"
#include "KVOMsgCatalog.h"

KVO_IMPLEMENT_CLASS(KVOMechComboHeader, Implementation, KVOCommandHeader)

namespace {
// The state for lines replayed into a new combo, since AddLine keeps only a line's text and not
// its lineState.
constexpr int kShownLineState = 64;
}

KVOMechComboHeader::KVOMechComboHeader(const KVOString& name, int comboStyle)
    : KVOCommandHeader(name, KVOString(), KVOString(), nullptr, 1), _comboStyle(comboStyle) {}

KVOMechComboHeader::~KVOMechComboHeader() {
  // The representations outlive the header in their toolbars; they must not call back into it.
  _reps.RemoveAll();
}

// Skips a representation without a combo, which is what one built without a header has.
template <class Step>
void KVOMechComboHeader::ForEachCombo(Step step) {
  for (KVOMechComboRepTBar* rep : _reps)
    if (KVODlgCombo* combo = rep->GetCombo()) step(*combo);
}

void KVOMechComboHeader::AddLine(const KVOUnicodeString& text, int position, int lineState) {
  // Positions count from 0 but the list counts from 1. With three lines, position 2 inserts at
  // list place 3, before the last line; position 3 is outside and appends.
  if (position >= 0 && position < _texts.Size()) {
    _texts.InsertAt(position + 1, text);
  } else {
    _texts.Append(text);
    // The combos get -1 for any position outside the lines, so that they append just as the list
    // did.
    position = -1;
  }
  ForEachCombo([&](KVODlgCombo& combo) { combo.SetLine(text, position, lineState); });
}

void KVOMechComboHeader::ClearLines() {
  _texts.RemoveAll();
  ForEachCombo([](KVODlgCombo& combo) { combo.ClearLine(); });
}

void KVOMechComboHeader::SetVisibleTextWidth(int width) {
  _visibleTextWidth = width;
  ForEachCombo([&](KVODlgCombo& combo) { combo.SetVisibleTextWidth(width); });
}

void KVOMechComboHeader::SetVisibleTextHeight(int height) {
  _visibleTextHeight = height;
  ForEachCombo([&](KVODlgCombo& combo) { combo.SetVisibleTextHeight(height); });
}

void KVOMechComboHeader::SetDropDownTextWidth(int width) {
  ForEachCombo([&](KVODlgCombo& combo) { combo.SetDropDownTextWidth(width); });
}

int KVOMechComboHeader::SetSelect(int index, int notify) {
  // With three lines, -1 to 2 are accepted; 3 leaves the model and the combos alone and answers
  // the selection as it was.
  if (index >= -1 && index < _texts.Size()) {
    _selected = index;
    ForEachCombo([&](KVODlgCombo& combo) { combo.SetSelect(index, notify); });
  }
  return _selected;
}

void KVOMechComboHeader::ClearSelect() {
  _selected = -1;
  ForEachCombo([](KVODlgCombo& combo) { combo.ClearSelect(); });
}

KVOCmdStarterRep* KVOMechComboHeader::CreateToolbarRep(KVOCmdStarter* starter, KVODialog* dialog) {
  if (!starter) return nullptr;
  auto* rep = new KVOMechComboRepTBar(starter, dialog, this, _comboStyle);
  // Registered before the combo is filled, so later changes to the model reach it too.
  _reps.Append(rep);
  KVODlgCombo* combo = rep->GetCombo();
  if (!combo) return rep;
  combo->SetVisibleTextWidth(_visibleTextWidth);
  combo->SetVisibleTextHeight(_visibleTextHeight);
  for (const KVOUnicodeString& text : _texts) combo->SetLine(text, -1, kShownLineState);
  // Passes 0 for notify: this only restores a selection already made. The lines have to be in the
  // combo first.
  if (_selected >= 0) combo->SetSelect(_selected, 0);

  const std::string catalog = "KVOMechComboHeader";
  const std::string prefix = catalog + "." + GetName().str() + ".";
  KVOMsgCatalog messages;
  messages.LoadMsgCatalog(catalog.c_str());
  combo->SetTitle(messages.GetCatalogMsg((prefix + "Title").c_str()));
  combo->SetShortHelp(messages.GetCatalogMsg((prefix + "ShortHelp").c_str()));
  combo->SetHelp(messages.GetCatalogMsg((prefix + "Help").c_str()));
  combo->SetLongHelp(messages.GetCatalogMsg((prefix + "LongHelp").c_str()));
  return rep;
}

void KVOMechComboHeader::DestroyToolbarRep(KVOCmdStarter* starter) {
  if (!starter || !starter->GetRep()) return;
  // Taken off the list before the deletion, so ForEachCombo cannot meet a dying representation.
  // The ForgetRep call from its destructor then finds nothing left to remove.
  _reps.RemoveValue(dynamic_cast<KVOMechComboRepTBar*>(starter->GetRep()));
  KVOCommandDeletion(starter->GetRep());
  starter->ClearRep();
}

void KVOMechComboHeader::ForgetRep(KVOMechComboRepTBar* rep) {
  _reps.RemoveValue(rep);
}

KVOCommand* KVOMechComboHeader::StartCommand() {
  return nullptr;
}

void KVOMechComboHeader::OnComboSelect(KVODlgCombo*) {}

void KVOMechComboHeader::OnComboDrop(KVODlgCombo*) {}
