#pragma once
// What a toolbar shows of a combo header: a combo in the toolbar, which it owns, whose selection and
// dropping down go to the header. It tells the header when it goes.
#include "KVOCmdStarterRep.h"

class KVODlgCombo;
class KVOMechComboHeader;

class KVOMechComboRepTBar : public KVOCmdStarterRep {
  KVO_DECLARE_CLASS
 public:
  KVOMechComboRepTBar(KVOCmdStarter* starter, KVODialog* dialog, KVOMechComboHeader* header, int style);
  ~KVOMechComboRepTBar() override;

  KVODlgCombo* GetCombo() const { return _combo; }
  // The combo, not the toolbar.
  KVODialog* GetDialogObject() const override;

 private:
  KVOMechComboHeader* ComboHeader() const;
  void OnSelect(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnDrop(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  KVODlgCombo* _combo = nullptr;
  unsigned long _selectCB = 0, _dropCB = 0;
};
