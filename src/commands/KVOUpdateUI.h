#pragma once
// The update driver: every interactive update of parts, products, features and containers goes through
// it. A caller makes one, chooses an action and options, gives the elements, runs it, asks for a report
// of the errors and releases it.
//
// A run fills the options left at -1 from the part-infrastructure settings, writes one journal record
// per element, and updates either inside a progress task of the frame (progress bar, interruption, stop
// points) or directly. While the modeler updates, each followed feature is highlighted in the tree,
// shown for a while in 3D and counted on the bar as its update stamp fires. Update errors fill the
// error-feature tree; with the continue option the failing solid is deactivated for the rest of the
// run and the update goes on. The process-wide visualisation mode is 2 while the model is updated.
//
// One update runs at a time: the running progress UI and the geometry's interrupt transaction are
// process-wide.
#include <memory>

#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"

class KVOBraskOperatorRunTransaction;
class KVOIProgressTaskUI;
class KVOMfErrUpdate;
class KVOUpdateErrorTree;
class KVOWoxDisplayer;
class KVOWoxFilter;
class KVOZOLTForHL;

class KVO_EXPORT KVOUpdateUI : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  enum Action : int {
    NoAction = 0,
    UpdateAction = 1,
    // Synchronises the elements with their external references.
    SynchronizeAction = 2,
    // Updates the constraints among the elements through the root element's block.
    ConstraintsAction = 3
  };
  enum ReportMode : int { NoticeReport = 1, NoErrorReport = 2, PanelReport = 3 };

  // Always 0; driver is null when it could not be made.
  static HRESULT CreateUpdateUI(KVOUpdateUI*& driver);
  KVOUpdateUI();
  ~KVOUpdateUI() override;
  KVOUpdateUI(const KVOUpdateUI&) = delete;
  KVOUpdateUI& operator=(const KVOUpdateUI&) = delete;

  HRESULT SetAction(const Action& action);
  // Nonzero: a progress task with an interrupt transaction around each feature update.
  HRESULT SetProgressArg(int value);
  // Nonzero: after an update error, deactivate the failing solid and update again (-1: the settings).
  HRESULT SetUpdateContinueArg(int value);
  // 0: the elements themselves; above 0: the part of each (-1: the settings' update mode).
  HRESULT SetUpdateAllArg(int value);
  // Nonzero: highlight in the tree; exactly 1: also show in 3D and show hidden geometry while updated.
  // The settings can switch it off, never on.
  HRESULT SetUpdateVisuArg(int value);
  // 1: honour stop points and the user's interrupt request.
  HRESULT SetUpdateStopArg(int value);
  // Nonzero: a run without error closes the error panel of an earlier run.
  HRESULT SetDestroyOldReport(int value);

  HRESULT AddElement(const KVOBaseUnknown_var& element);
  // The first occurrence.
  HRESULT RemoveElement(const KVOBaseUnknown_var& element);
  // From 1; the handle stays as it was outside the list.
  HRESULT GetElement(KVOBaseUnknown_var& element, int index);
  HRESULT SetRootElement(const KVOBaseUnknown_var& root);
  HRESULT SetPartsReport(const KVOListValKVOBaseUnknown_var& parts);
  // Stores the features or products to follow, and answers E_FAIL all the same: callers do not test it.
  HRESULT SetToFollowElements(const KVOListValKVOBaseUnknown_var& elements);
  // 1 when the element at the index (from 1) keeps an update error.
  int IsElementInError(int index);

  HRESULT Run();
  // Ends the follow-up display, then shows the errors in a blocking notice (1) or the error panel (3),
  // and the parts' synchronisation failures in an information box (1) or the link-status panel.
  // S_OK only when a synchronisation failure was shown: E_FAIL does not mean nothing was shown.
  HRESULT CreateReport(const ReportMode& mode);
  // The features of the error-feature tree that the filter (when given) accepts, in walk order, and their
  // names indented by two blanks a level.
  HRESULT GetErrorFeatures(KVOListValKVOBaseUnknown_var& features, KVOListValKVOUnicodeString& names,
                           const KVOWoxFilter* filter);
  // 1 when a stop point stopped or marked the run.
  int UpdateStoped() const { return _stopped; }
  // Ends the highlight and the temporary display and forgets the followed features.
  HRESULT Clear();

  // The progress task, through its tie.
  HRESULT PerformTask(KVOIProgressTaskUI* ui, void* data);
  HRESULT GetCatalogName(KVOString* name);
  HRESULT GetIcon(KVOString* icon);

  // What the geometry operators ask while they run: nonzero stops them.
  static signed char InterruptFunction(int poll, int polls);
  static void DeleteInterruptTransaction();

  // What the run left, for its callers' reports.
  const KVOListValKVOBaseUnknown_var& GetPartsReport() const { return _partsReport; }
  const KVOListValKVOBaseUnknown_var& GetToUpdate() const { return _toUpdate; }
  int GetFollowedCount() const;
  int GetErrorCount() const;

 private:
  HRESULT ReadSettings();
  HRESULT ErrorManagementAction();
  HRESULT BeforeUpdate();
  void FillFollowed(const KVOListValKVOBaseUnknown_var& partsToAnalyse);
  void Journal(const KVOBaseUnknown_var& element);
  HRESULT Update();
  // One pass over what is to update; true when a solid was deactivated to get past an error.
  bool UpdatePass();
  bool DeactivateFailingSolid(KVOMfErrUpdate* error);
  // Follows the entry at that place of the followed list; its callback's datum is the place.
  int SetCB(const KVOBaseUnknown_var& entry, int index);
  int RemoveCB(const KVOBaseUnknown_var& entry);
  void ElementUpdatedCB(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                        KVOSubscriberData data, KVOCallback callback);
  HRESULT Synchronize();
  HRESULT AddError(KVOMfErrUpdate* error);
  HRESULT SetToFollowElementsVisu(const KVOListValKVOBaseUnknown_var& elements);
  static void Repaint();

  KVOListValKVOBaseUnknown_var _elements;
  KVOListValKVOBaseUnknown_var _toUpdate;
  KVOListValKVOBaseUnknown_var _deactivated;
  KVOBaseUnknown_var _root;
  KVOListValKVOBaseUnknown_var _partsReport;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> _toFollow;
  // Made by the first run that follows features; a callback's datum is its entry's place here.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> _followed;
  int _progressStep = 1;
  int _updatedCount = 0;
  double _progressRatio = 1.0;
  std::unique_ptr<KVOZOLTForHL> _highlighter;
  KVOClassHandle<KVOWoxDisplayer> _displayer;
  KVOListValKVOBaseUnknown_var _shown;
  std::unique_ptr<KVOUpdateErrorTree> _errorTree;
  Action _action = NoAction;
  int _progress = 0;
  int _continue = -1;
  int _updateAll = -1;
  int _visu = -1;
  int _stop = 1;
  int _destroyOldReport = 1;
  int _stopped = 0;

  static KVOIProgressTaskUI* _iUI;
  static KVOBraskOperatorRunTransaction* _BraskInterruptTransaction;
};
