/*
 * Binds a starter, its header and the dialog showing it. The constructor enters the object in the
 * starter's slot and the destructor empties it; the getters cast weak references back.
 */
#include "KVOCmdStarterRep.h"

#include "KVOCmdStarter.h"
#include "KVOCommandHeader.h"
#include "KVODialog.h"

KVO_IMPLEMENT_CLASS(KVOCmdStarterRep, Implementation, KVOCommand)

KVOCmdStarterRep::KVOCmdStarterRep(KVOCmdStarter* starter, KVODialog* dialog, KVOCommandHeader* header)
    : KVOCommand(dialog, header ? header->GetName() : KVOString(), KVOCommandModeShared),
      _starter(starter),
      _dialog(dialog),
      _header(header) {
  if (starter) starter->SetRep(this);
}

KVOCmdStarterRep::~KVOCmdStarterRep() {
  KVOCmdStarter* starter = GetStarter();
  // Another representation may have taken the slot since, and its entry must survive.
  if (starter && starter->GetRep() == this) starter->ClearRep();
}

KVOCmdStarter* KVOCmdStarterRep::GetStarter() const {
  return dynamic_cast<KVOCmdStarter*>(_starter.Raw());
}

KVOCommandHeader* KVOCmdStarterRep::GetHeader() const {
  return dynamic_cast<KVOCommandHeader*>(_header.Raw());
}

KVODialog* KVOCmdStarterRep::GetDialogObject() const {
  return dynamic_cast<KVODialog*>(_dialog.Raw());
}
