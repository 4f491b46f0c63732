#pragma once
// The base of the panels that edit one feature of a part. On entry it remembers the part's current
// feature and the editor's active path, puts the display into edition (visualisation mode 2), makes
// the edited feature's input result (or the feature) current and shows its constraints; OK, Apply and
// Preview update the edited feature through the update driver and report; Cancel and a successful
// update check give back what entry changed. The visualisation mode is given back however the command
// ends, to the value it had at entry.
#include "KVOISpecObject.h"
#include "KVOPathElement.h"
#include "KVOZOLTPanelStateCmd.h"

class KVO_EXPORT KVOPrtPanelStateCmd : public KVOZOLTPanelStateCmd {
  KVO_DECLARE_CLASS
 public:
  // A non-zero panel mode makes the update check after OK look at the edited feature's update error.
  KVOPrtPanelStateCmd(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode, int panelMode,
                      const KVOPathElement* workingPath = nullptr,
                      const KVOPathElement* activePath = nullptr);
  ~KVOPrtPanelStateCmd() override;

  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  // Runs InitAction first, once.
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  bool CancelAction(void* data) override;
  bool UpdateOKAction(void* data) override;
  bool UpdateKOAction(void* data) override;
  // The same as ApplyAction.
  bool PreviewAction(void* data) override;
  // Runs InitAction first, once.
  bool EnterFirstStateAction(void* data) override;
  virtual bool InitAction(void* data);

  // Remembers the editor's active path, then makes the object UI-active.
  void SetActiveObject(KVOBaseUnknown* object);

  int IsInitialised() const { return _initialised; }

 private:
  void InitOnce();
  // Updates the edited feature and reports; the report is the blocking notice when the panel checks
  // the update and the feature failed.
  void UpdateFeature();
  // The remembered current feature and active path back.
  void RestoreCurrent();
  void DispatchOnFeature(bool append);
  void EndEdition();

  int _initialised = 0;
  KVOISpecObject_var _rememberedCurrent;
  KVOPathElement _rememberedPath;
  // The visualisation mode found at entry, while the command holds the display in edition.
  int _savedVisuMode = 0;
};
