#pragma once
// Shows the constraints of a 3D geometric element on its body while it runs and, when the parameters
// are displayed in the geometry, asks in a panel whether the element's parameters stay displayed. The
// constraints go when the command is deactivated or cancelled.
#include "KVOInterface.h"
#include "KVOStateCommand.h"

class KVODlgCheckButton;
class KVODlgDialog;

class KVO_EXPORT DrawShapeParmCommand : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  // Holds the element; starts itself, as state commands do.
  explicit DrawShapeParmCommand(KVOBaseUnknown* element);
  ~DrawShapeParmCommand() override;

  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;
  KVOStatusChangeRC Desactivate(KVOCommand* from, KVONotification* notification) override;
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  KVOString GetResourceFilename(int level) const override;
  KVOString GetResourceClass(int level) const override;
  int IsOtherResourceFile(int level) const override;
  void BuildGraph() override;

  KVODlgDialog* GetPanel() const { return _panel; }
  // Whether the parameters of the elements stay displayed, as the panel last said (1 at load).
  static int GetDisplayFlag();
  static void SetDisplayFlag(int flag);

 private:
  // Adds the element's constraints to its body's rep, or removes them while removing.
  void ShowConstraints();
  void OpenPanel();
  // Runs Activate in removal.
  void RemoveConstraints();
  void OnOK(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnCancel(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  KVOBaseUnknown_var _element;
  KVODlgDialog* _panel = nullptr;
  KVODlgCheckButton* _button = nullptr;
};
