#pragma once
// What a starter shows of its header in a menu, a contextual menu or a toolbar: a command under the
// dialog it is shown in (the dialog owns it), bound to the starter's representation slot while both
// live. It ends through KVOCommandDeletion.
#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"

class KVOCmdStarter;
class KVOCommandHeader;
class KVODialog;

class KVOCmdStarterRep : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  KVOCmdStarterRep(KVOCmdStarter* starter, KVODialog* dialog, KVOCommandHeader* header);
  ~KVOCmdStarterRep() override;

  // Each null once its object went.
  KVOCmdStarter* GetStarter() const;
  KVOCommandHeader* GetHeader() const;
  // The dialog the representation is shown in.
  virtual KVODialog* GetDialogObject() const;

 private:
  KVOBaseUnknown_WR _starter, _dialog, _header;
};
