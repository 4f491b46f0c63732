#pragma once
// Gives the selected features back their default graphic properties: each loses the properties set on
// it and, when the user asks, those set on its children; what changed is refreshed. A panel names
// what will be reset; Cancel or closing it changes nothing.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOStateCommand.h"

class KVOPanelResetPrtProperties;

class KVO_EXPORT KVOComResetPrtProperties : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  // On the features of the current editor's selection.
  KVOComResetPrtProperties();
  ~KVOComResetPrtProperties() override;

  // The panel alone is shown and hidden; the command's status changes do nothing.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;
  KVOStatusChangeRC Desactivate(KVOCommand* from, KVONotification* notification) override;
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  KVOString GetResourceFilename(int level) const override;
  KVOString GetResourceClass(int level) const override;
  int IsOtherResourceFile(int level) const override;
  void BuildGraph() override;

  virtual bool ResetAction(void* data);
  virtual bool CancelAction(void* data);

  const KVOListValKVOISpecObject_var& GetFeatures() const { return _features; }
  KVOPanelResetPrtProperties* GetPanel() const { return _panel; }

 private:
  bool OpenPanel(void* data);
  void Reset(const KVOISpecObject_var& feature, bool children);

  KVOListValKVOISpecObject_var _features;
  KVODialogAgent* _ok = nullptr;
  KVODialogAgent* _cancel = nullptr;
  KVODialogAgent* _close = nullptr;
  KVOPanelResetPrtProperties* _panel = nullptr;
};

// Creation by name.
extern "C" KVO_EXPORT KVOCommand* fctCreateKVOComResetPrtProperties(void* argument);
