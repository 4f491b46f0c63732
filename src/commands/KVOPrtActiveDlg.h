#pragma once
// Activates or deactivates the features selected in a part, with the features that depend on them and
// those aggregated below them, in one undo step followed by an update. Made by name with its header's
// argument: "Active", "Inactive", "InactiveFromErrorPanel" (sketch elements taken as they are), or none
// to swap the activity of the first selected feature. When nothing needs the user's decision the change
// is applied at once; otherwise the panel lists the selected features and asks, with two check boxes,
// whether the impacted and the aggregated features change too.
#include <memory>

#include "KVOFrmDialog.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOString.h"

class KVODlgCheckButton;
class KVODlgDialog;
class KVODlgLabel;
class KVOZOLTForHL;

class KVO_EXPORT KVOPrtActiveDlg : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  // A null argument swaps.
  explicit KVOPrtActiveDlg(KVOString* argument);
  ~KVOPrtActiveDlg() override;

  // Hides the panel.
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;
  KVOString GetResourceFilename(int level) const override;

  // What the command found, for those who look at it.
  const KVOString& GetArgument() const { return _argument; }
  const KVOListValKVOBaseUnknown_var& GetSelected() const { return _selected; }
  const KVOListValKVOBaseUnknown_var& GetShown() const { return _shown; }
  const KVOListValKVOBaseUnknown_var& GetAggregated() const { return _aggregated; }
  const KVOListValKVOBaseUnknown_var& GetImpacted() const { return _impacted; }
  const KVOListValKVOBaseUnknown_var& GetAggregatedImpacted() const { return _aggregatedImpacted; }
  int GetTransaction() const { return _transaction; }

 private:
  bool Activating() const;
  void CollectSelection();
  void AddElement(KVOBaseUnknown* element, bool aggregated, bool belowSet);
  void FilterByActivity(KVOListValKVOBaseUnknown_var& list) const;
  void ListImpacted(const KVOListValKVOBaseUnknown_var& from, KVOListValKVOBaseUnknown_var& impacted) const;
  void ComputeImpacts();
  void ChangeActivity(const KVOListValKVOBaseUnknown_var& list);
  void Finish();
  void ApplyAtOnce();
  void BuildPanel();
  void Highlight();
  void ShowWarning();
  void CloseTransaction();

  void OnOK(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnClose(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnImpactCheck(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnAggregatedCheck(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnMultiSel(KVOCommand*, KVONotification*, KVOCommandClientData);

  KVODlgCheckButton* _impactCheck = nullptr;
  KVODlgCheckButton* _aggregatedCheck = nullptr;
  KVODlgLabel* _deactivationWarning = nullptr;
  KVODlgLabel* _activationWarning = nullptr;
  KVODlgDialog* _multiSel = nullptr;
  KVOListValKVOBaseUnknown_var _selected, _shown, _aggregated, _impacted, _aggregatedImpacted;
  std::unique_ptr<KVOZOLTForHL> _highlighter;
  KVOString _argument;
  int _transaction = 0;
  unsigned char _singleFeature = 0;
  unsigned char _setSelection = 0;
};

extern "C" KVO_EXPORT KVOCommand* fctCreateKVOPrtActiveDlg(KVOString* argument);
