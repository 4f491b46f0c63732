#pragma once
// The panel of the reset of graphic properties: what is reset (the feature by its alias when there is
// only one) and whether the children are reset too, a choice kept for the process.
#include "KVODlgDialog.h"
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVODlgCheckButton;
class KVODlgFrame;
class KVODlgLabel;

class KVO_EXPORT KVOPanelResetPrtProperties : public KVODlgDialog {
  KVO_DECLARE_CLASS
 public:
  // feature: the only feature to reset, or null for several.
  KVOPanelResetPrtProperties(KVOCommand* command, const KVOISpecObject_var& feature);
  ~KVOPanelResetPrtProperties() override;

  void Build();

  // 1 when the children are reset too; the panel's box starts from it and writes it back.
  static int GetChildrenOption();
  static void SetChildrenOption(int option);

 private:
  void OnChildren(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  KVOISpecObject_var _feature;
  KVODlgFrame* _frame = nullptr;
  KVODlgLabel* _title = nullptr;
  KVODlgCheckButton* _children = nullptr;
  KVOCommand* _command;
};
