/*
 * Runs an update, a constraint update or a synchronization on a list of elements and gathers the
 * errors for a report. The elements and options are set first; Run then reads the settings, works
 * out what to update and follow, and updates either directly or as a progress task. Each followed
 * entry carries a callback that fires when it is updated, moves the progress bar, shows the entry
 * and may throw to stop the run. Update passes repeat while a failing solid could be deactivated,
 * and those solids are activated again at the end. Errors go to the error tree, which CreateReport
 * and GetErrorFeatures read afterwards.
 */
#include "KVOUpdateUI.h"

#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOAutomationObject.h"
#include "KVOBraskOperatorRunTransaction.h"
#include "KVOCallOnExit.h"
#include "KVOCheck.h"
#include "KVOCommandSelector.h"
#include "KVODocument.h"
#include "KVOExecLogRecord.h"
#include "KVOFrmNotify.h"
#include "KVOGeoFactory.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIAlias.h"
#include "KVOIBloc.h"
#include "KVOIContainer.h"
#include "KVOICst.h"
#include "KVOIDescendants.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIExecLogEnv.h"
#include "KVOIFeatureStateTest.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOIMfSynchroFailureReportMng.h"
#include "KVOIModelEvents.h"
#include "KVOIPartGraph.h"
#include "KVOIProduct.h"
#include "KVOIProgressTask.h"
#include "KVOIProgressTaskUI.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOISpecVisible.h"
#include "KVOIStopUpdateFeature.h"
#include "KVOISynchronize.h"
#include "KVOIUpdateError.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOInstantiateComponent.h"
#include "KVOInteractiveApplication.h"
#include "KVOMcoRelationsAnalyse.h"
#include "KVOMfErrUpdate.h"
#include "KVOModifyShowAttribut.h"
#include "KVOMsgCatalog.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOSpecCycleError.h"
#include "KVOSpecNewEvents.h"
#include "KVOStopUpdateError.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOTaskController.h"
#include "KVOUpdateErrorNotify.h"
#include "KVOUpdateErrorTree.h"
#include "KVOWoxDisplayer.h"
#include "KVOWoxModelAnalyse.h"
#include "KVOWoxVisuManage.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZOLTForHL.h"
#include "KVOZOLTLinkStatusPanel.h"
#include "KVOZOLTNotify.h"
#include "KVOZOLTServices.h"
#include "ORVIXPart.h"
#include "ORVIXProduct.h"

KVO_IMPLEMENT_CLASS(KVOUpdateUI, Implementation, KVOEventSubscriber)
KVO_TIE(KVOIProgressTask, KVOUpdateUI)

KVOIProgressTaskUI* KVOUpdateUI::_iUI = nullptr;
// Static like the progress UI, because InterruptFunction is handed over as a plain function with
// no object to go with it. All drivers therefore share both pointers, and two runs must not
// overlap.
KVOBraskOperatorRunTransaction* KVOUpdateUI::_BraskInterruptTransaction = nullptr;

namespace {
const char* const kCatalog = "KVOHalvorn";
// Notice styles: the interruption, a stop point the user may pass, and one that only informs.
constexpr unsigned int kInterruptedStyle = 0x100200;
constexpr unsigned int kStopPointStyle = 0x8800200;
constexpr unsigned int kStopPointInfoStyle = 0x100000;
constexpr unsigned int kInternalErrorStyle = 0x10000600;
// The answer of the stop-point notice that stops the run.
constexpr int kStopAnswer = 4;
constexpr int kMaxProgressSteps = 100;

// An object without an alias gives an empty string, which CycleMessage takes as the sign to use
// the feature's type instead.
KVOUnicodeString AliasOf(KVOBaseUnknown* object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias() : KVOUnicodeString();
}

KVOUnicodeString Message(const char* key, const KVOUnicodeString* parameter = nullptr) {
  return KVOMsgCatalog::BuildMessage(kCatalog, key, parameter, parameter ? 1 : 0);
}

int Notify(unsigned int style, const KVOUnicodeString& text, const KVOUnicodeString& title) {
  auto* notice = new KVOFrmNotify("Warning", style);
  const int answer = notice->DisplayBlocked(text, title);
  notice->RequestDelayedDestruction();
  return answer;
}

// The text of a cycle: each feature of it on its own line, between the catalog's first and last lines.
KVOUnicodeString CycleMessage(const KVOSpecCycleError& cycle) {
  const KVOListValKVOBaseUnknown_var features = cycle.GetCycle();
  // Without any feature to name, the general message replaces the detailed one.
  if (features.Size() == 0) return Message("Update.CycleMessage");
  KVOUnicodeString text = Message("Update.CycleMessageWithDetails");
  for (const KVOBaseUnknown_var& feature : features) {
    KVOISpecObject_var spec(feature);
    if (!spec) continue;
    KVOUnicodeString name = AliasOf(feature.get());
    if (name.IsEmpty()) name = KVOUnicodeString(spec->GetType());
    text += name + "\n";
  }
  return text + Message("Update.CycleMessageEdit");
}

// The platform error that is neither an update nor a stop error, in the box the user reads it in.
void ShowInternalError(KVOError* error) {
  const KVOUnicodeString title = KVOMsgCatalog::BuildMessage("KVOPrtUpdatePanErr", "UpdateErrorTitle");
  auto* notice = new KVOFrmNotify("Internal_Error", kInternalErrorStyle);
  if (error) {
    // A cycle error gets a text that names its features; every other error shows its own message.
    auto* cycle = error->IsAKindOf("KVOSpecCycleError") ? static_cast<KVOSpecCycleError*>(error) : nullptr;
    notice->DisplayBlocked(cycle ? CycleMessage(*cycle) : error->GetMessageText(1), title);
  }
  notice->RequestDelayedDestruction();
}

bool IsUpToDate(const KVOISpecObject_var& feature) {
  return feature->IsUpToDate(nullptr) != 0;
}

// The update error a feature keeps, with one reference for the caller; null when it keeps none.
KVOClassHandle<KVOMfErrUpdate> UpdateErrorOf(KVOBaseUnknown* feature) {
  KVOIUpdateError_var holder(feature);
  if (!holder) return {};
  KVOError* error = holder->GetUpdateError();
  // The handle takes a reference of its own before the one handed over is released below. That
  // release also covers an error of another kind, which the cast turns into null.
  KVOClassHandle<KVOMfErrUpdate> update(dynamic_cast<KVOMfErrUpdate*>(error));
  if (error) error->Release();  // handed over with one reference
  return update;
}

void AppendOnce(KVOListValKVOBaseUnknown_var& list, const KVOBaseUnknown_var& element) {
  // Positions start at 1, so Locate gives 0 for an element that is not in the list.
  if (list.Locate(element) == 0) list.Append(element);
}

// The list without its later duplicates, in order.
void RemoveDuplicates(KVOListValKVOBaseUnknown_var& list) {
  // Elements are compared by implementation, so two handles on the same object count as one. Null
  // elements are not compared and all stay: A, null, B, A, null becomes A, null, B, null.
  KVOSysSimpleHashTable seen(list.Size());
  KVOListValKVOBaseUnknown_var kept;
  for (const KVOBaseUnknown_var& element : list)
    if (!element || seen.Insert(element->GetImpl(0))) kept.Append(element);
  list = std::move(kept);
}

void InsertAll(KVOSysSimpleHashTable& table, const KVOListValKVOBaseUnknown_var& features) {
  for (const KVOBaseUnknown_var& f : features)
    if (f) table.Insert(f->GetImpl(1));
}

KVOBaseUnknown_var FirstStopPoint(KVOBaseUnknown* entry) {
  KVOIDescendants_var descendants(entry);
  if (!descendants) return {};
  KVOListValKVOISpecObject_var stops;
  descendants->GetAllChildren(KVOIStopUpdateFeature::ClassName(), stops);
  return stops.Size() > 0 ? KVOBaseUnknown_var(stops[1].get()) : KVOBaseUnknown_var();
}

// A feature without mechanical properties counts as inactive, so it is neither deactivated as a
// failing solid nor honoured as a stop point.
bool IsActive(KVOBaseUnknown* feature) {
  KVOIMechanicalProperties_var properties(feature);
  return properties && !properties->IsInactive();
}

// Puts the show state of a hidden geometry back and tells its display.
void ShowAs(KVOBaseUnknown* entry, CATLONG32 show) {
  // The state is changed before the event goes out, so a receiver that reads it finds the new
  // value.
  if (KVOISpecVisible_var visible = entry) visible->SetShow(show);
  if (KVOIModelEvents_var events = entry) {
    KVOModifyShowAttribut changed(entry, show ? KVOShow : KVONoShow, 1, 0);
    events->Dispatch(changed);
  }
}
}  // namespace

HRESULT KVOUpdateUI::CreateUpdateUI(KVOUpdateUI*& driver) {
  driver = new (std::nothrow) KVOUpdateUI;
  return S_OK;
}

KVOUpdateUI::KVOUpdateUI() : _errorTree(std::make_unique<KVOUpdateErrorTree>()) {
  _iUI = nullptr;
}

KVOUpdateUI::~KVOUpdateUI() {
  // Disarms the callbacks and shows the hidden geometry again while the lists that record them
  // still exist.
  Clear();
  _iUI = nullptr;
  DeleteInterruptTransaction();
}

HRESULT KVOUpdateUI::SetAction(const Action& action) {
  _action = action;
  return S_OK;
}
// Any value but 0 runs the update as a progress task, which also allows the interruption function
// to be installed.
HRESULT KVOUpdateUI::SetProgressArg(int value) {
  _progress = value;
  return S_OK;
}
// A negative value leaves the choice to the settings. With 0 the run ends at the first update
// error; with 1 a failing solid is deactivated and the update starts again.
HRESULT KVOUpdateUI::SetUpdateContinueArg(int value) {
  _continue = value;
  return S_OK;
}
// 0 updates the elements as given, 1 updates the parts they belong to, and a negative value takes
// the mode from the settings.
HRESULT KVOUpdateUI::SetUpdateAllArg(int value) {
  _updateAll = value;
  return S_OK;
}
// 0 keeps the visual follow-up off whatever the settings say; with any other value the settings
// decide.
HRESULT KVOUpdateUI::SetUpdateVisuArg(int value) {
  _visu = value;
  return S_OK;
}
// With 1 the callback asks the progress UI for an interruption after each followed entry, and
// entries with stop points are looked for.
HRESULT KVOUpdateUI::SetUpdateStopArg(int value) {
  _stop = value;
  return S_OK;
}
HRESULT KVOUpdateUI::SetDestroyOldReport(int value) {
  _destroyOldReport = value;
  return S_OK;
}

HRESULT KVOUpdateUI::AddElement(const KVOBaseUnknown_var& element) {
  _elements.Append(element);
  return S_OK;
}

HRESULT KVOUpdateUI::RemoveElement(const KVOBaseUnknown_var& element) {
  // Takes out the first occurrence; an element that is not in the list changes nothing.
  if (const int at = _elements.Locate(element); at > 0) _elements.RemovePosition(at);
  return S_OK;
}

HRESULT KVOUpdateUI::GetElement(KVOBaseUnknown_var& element, int index) {
  // An index outside 1 to the size leaves the caller's element as it was.
  if (index >= 1 && index <= _elements.Size()) element = _elements[index];
  return S_OK;
}

HRESULT KVOUpdateUI::SetRootElement(const KVOBaseUnknown_var& root) {
  // Used by the constraint update alone, which needs the block that holds the constraints.
  _root = root;
  return S_OK;
}

HRESULT KVOUpdateUI::SetPartsReport(const KVOListValKVOBaseUnknown_var& parts) {
  _partsReport = parts;
  return S_OK;
}

HRESULT KVOUpdateUI::SetToFollowElements(const KVOListValKVOBaseUnknown_var& elements) {
  if (!_toFollow) _toFollow = std::make_unique<KVOListValKVOBaseUnknown_var>();
  *_toFollow = elements;
  return E_FAIL;
}

int KVOUpdateUI::IsElementInError(int index) {
  if (index < 1 || index > _elements.Size()) return 0;
  // Asks the element for the error it keeps now; the error tree of the last run is not consulted.
  return UpdateErrorOf(_elements[index].get()) ? 1 : 0;
}

int KVOUpdateUI::GetFollowedCount() const {
  return _followed ? _followed->Size() : 0;
}

int KVOUpdateUI::GetErrorCount() const {
  return _errorTree ? _errorTree->Size() : 0;
}

HRESULT KVOUpdateUI::Run() {
  if (KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame()) frame->SetBusyCursor();
  return ErrorManagementAction();
}

HRESULT KVOUpdateUI::CreateReport(const ReportMode& mode) {
  if (!_errorTree) return E_FAIL;
  HRESULT result = E_FAIL;
  // The display goes back to normal before a report opens. Clear leaves the error tree alone, so
  // its size can still be tested below.
  Clear();
  if (_errorTree->Size() > 0) {
    if (mode == NoticeReport) {
      new KVOUpdateErrorNotify(this);
    } else if (mode == PanelReport) {
      // An update selector that is already installed is filled again; a new one is made when there
      // is none or the installed one is of another kind.
      KVOCommandSelector* installed = KVOCommandSelector::GetDefaultCommandSelectorInstance();
      auto* selector = installed && installed->IsAKindOf("KVOPrtUpdateCommandSelector")
                           ? static_cast<KVOPrtUpdateCommandSelector*>(installed)
                           : new KVOPrtUpdateCommandSelector;
      selector->InitWith(this);
    }
  }
  KVOUnicodeString text;
  // The first entry of the first part with a synchronization failure supplies the text. If no part
  // has one, the text stays empty and no synchronization report opens.
  for (const KVOBaseUnknown_var& part : _partsReport) {
    KVOIMfSynchroFailureReport_var report(part);
    if (!report || report->GetCount() == 0) continue;
    KVOBaseUnknown_var object;
    report->GetEntry(1, object, text);
    break;
  }
  if (text.IsEmpty()) return result;
  if (mode == NoticeReport) {
    new KVOZOLTNotify(text, KVOMsgCatalog::BuildMessage("KVOZOLTNotify", "TitleWarning"), 0x8000000);
    for (const KVOBaseUnknown_var& part : _partsReport)
      if (KVOIMfSynchroFailureReportMng_var manager = part) manager->Clear();
  } else {
    // The panel works from the parts' own reports, so they are not cleared here as they are after
    // the notice.
    auto* panel = new KVOZOLTLinkStatusPanel;
    panel->Build();
    panel->SetReports(_partsReport);
  }
  return S_OK;
}

HRESULT KVOUpdateUI::GetErrorFeatures(KVOListValKVOBaseUnknown_var& features,
                                      KVOListValKVOUnicodeString& names, const KVOWoxFilter* filter) {
  if (!_errorTree) return E_FAIL;
  _errorTree->GetErrorFeatures(features, names, filter);
  return S_OK;
}

// Can be called at any time, even before a run: what was never created is skipped. Emptying the
// followed list also shows again the geometry that was hidden for the follow-up.
HRESULT KVOUpdateUI::Clear() {
  if (_highlighter) _highlighter->Unlight();
  if (_displayer) _displayer->Hide();
  SetToFollowElementsVisu(KVOListValKVOBaseUnknown_var());
  return S_OK;
}

HRESULT KVOUpdateUI::SetToFollowElementsVisu(const KVOListValKVOBaseUnknown_var&) {
  if (!_followed) _followed = std::make_unique<KVOListValKVOBaseUnknown_var>();
  // Taken out first: what disarming tells the display cannot reach the list.
  const KVOListValKVOBaseUnknown_var followed = std::exchange(*_followed, {});
  for (const KVOBaseUnknown_var& entry : followed)
    if (entry) RemoveCB(entry);
  return E_FAIL;
}

HRESULT KVOUpdateUI::GetCatalogName(KVOString* name) {
  if (!name) return E_FAIL;
  *name = "KVOPrtUpdatePanErr";
  return S_OK;
}

HRESULT KVOUpdateUI::GetIcon(KVOString* icon) {
  if (!icon) return E_FAIL;
  *icon = "I_Update";
  return S_OK;
}

void KVOUpdateUI::Repaint() {
  // Without an interactive application there is no display to refresh, and the call does nothing.
  if (auto* app = dynamic_cast<KVOInteractiveApplication*>(KVOApplication::MainApplication())) {
    app->UpdateDisplay();
    app->SetBusyCursor();
  }
}

HRESULT KVOUpdateUI::ReadSettings() {
  void* out = nullptr;
  if (FAILED(KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl",
                                     IID_KVOIDruPartInfrastructureSettingAtt, &out)) ||
      !out)
    return S_OK;
  auto* settings = static_cast<KVOIDruPartInfrastructureSettingAtt*>(out);
  KVOCallOnExit release([settings] { settings->Release(); });  // instantiated with one reference
  // A value set by the caller wins over the settings. The setting tells whether to stop on an
  // error and the member whether to continue, hence the inversion: a setting of 1 gives 0.
  if (_continue < 0) {
    unsigned char errorStop = 0;
    if (SUCCEEDED(settings->GetStopUpdateOnError(errorStop))) _continue = errorStop ? 0 : 1;
  }
  if (_updateAll < 0) {
    // An unknown mode, or a failed read, leaves the member negative; BeforeUpdate then works as
    // for mode 0.
    int mode = 0;
    if (SUCCEEDED(settings->GetUpdateMode(mode))) {
      if (mode == 0 || mode == 1)
        _updateAll = mode;
      else
        KVO_CHECK_MSG(false, "ExpressionCheck:NULL");
    }
  }
  unsigned char followUp = 0;
  // The result is 0 or 1, and the setting can turn the follow-up off but not on against the
  // caller. With the setting on, -1 becomes 1 and 0 stays 0; a failed read gives 0.
  _visu = SUCCEEDED(settings->GetUpdateFollowUpDisplay(followUp)) && followUp && _visu != 0 ? 1 : 0;
  return S_OK;
}

HRESULT KVOUpdateUI::ErrorManagementAction() {
  if (!_errorTree) return E_FAIL;
  HRESULT result = S_OK;
  if (_action == SynchronizeAction) result = Synchronize();
  // A synchronization ends here: settings, journal and update are for the two update actions.
  if (_action != UpdateAction && _action != ConstraintsAction) return result;
  ReadSettings();
  BeforeUpdate();
  // Journaled before the update starts, so a run that is stopped or fails is recorded as well.
  for (const KVOBaseUnknown_var& element : _toUpdate) Journal(element);
  // Both branches lead to Update, which reports success even after update errors. Whether the run
  // failed is told by the error count.
  if (_progress) {
    KVOIProgressTask_var task(static_cast<KVOEventSubscriber*>(this));
    if (task) {
      KVOTaskController controller;
      controller.Schedule(task.get(), _stop == 1 ? 1 : 0, nullptr, 0, 0, 0.0, 0);
    }
  } else {
    result = Update();
  }
  // These solids were turned off just to let the update go on past them. The list is emptied
  // first, so that nothing set off by an activation works on it.
  const KVOListValKVOBaseUnknown_var deactivated = std::exchange(_deactivated, {});
  for (const KVOBaseUnknown_var& feature : deactivated)
    if (KVOIMechanicalProperties_var properties = feature.get()) properties->Activate();
  if (_errorTree->Size() == 0 && _destroyOldReport) KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
  return result;
}

// Prepares a run in a fixed order: the elements to update, the parts among them, the entries to
// follow, and at last the callbacks, whose indices depend on the finished list.
HRESULT KVOUpdateUI::BeforeUpdate() {
  if (!_errorTree) return E_FAIL;
  _toUpdate.RemoveAll();
  _errorTree->Reset();
  // An update mode the settings could not tell is the manual mode: the elements given are updated,
  // rather than nothing while the run reports success.
  const int updateAll = _updateAll < 0 ? 0 : _updateAll;
  if (updateAll == 0 && _action == UpdateAction) _toUpdate = _elements;
  for (const KVOBaseUnknown_var& element : _elements) {
    KVOIPrtPart_var part = KVOZOLTServices(element.get()).Part();
    if (!part) continue;
    const KVOBaseUnknown_var partObject(part.get());
    // Two elements of the same part add it twice here; the duplicates are removed after the loop.
    if (updateAll > 0) _toUpdate.Append(partObject);
    AppendOnce(_partsReport, partObject);
  }
  KVOListValKVOBaseUnknown_var partsToAnalyse;
  // The analysis starts from parts: those about to be updated, and those that represent a followed
  // product.
  for (const KVOBaseUnknown_var& element : _toUpdate)
    if (KVOIPrtPart_var(element.get())) partsToAnalyse.Append(element);
  if (_toFollow)
    for (const KVOBaseUnknown_var& element : *_toFollow) {
      KVOIProduct_var product(element.get());
      KVOBaseUnknown_var representation;
      if (product && SUCCEEDED(product->GetRepresentation("Default", representation, 1)) &&
          KVOIPrtPart_var(representation.get()))
        partsToAnalyse.Append(representation);
    }
  RemoveDuplicates(_toUpdate);
  RemoveDuplicates(partsToAnalyse);
  // Callbacks serve the progress bar and the stopping of a run. When neither is asked for, no
  // entry is followed.
  if (_progress != 1 && _stop != 1) return S_OK;
  if (_toUpdate.Size() == 0) return S_OK;
  if (!_followed) FillFollowed(partsToAnalyse);
  if (_toFollow)
    for (const KVOBaseUnknown_var& element : *_toFollow)
      if (KVOISpecObject_var(element.get())) _followed->Append(KVOBaseUnknown_var(element->GetImpl(1)));
  // Must come before the callbacks are set: each one carries its entry's position, and removing an
  // entry later would make the positions after it point to the wrong entries.
  RemoveDuplicates(*_followed);
  if (_followed->Size() == 0) return S_OK;
  // Setting a callback may hide geometry and send events, so the loop walks a copy.
  const KVOListValKVOBaseUnknown_var followed = *_followed;
  for (int i = 1; i <= followed.Size(); ++i) SetCB(followed[i], i);
  if (_visu) {
    _highlighter = std::make_unique<KVOZOLTForHL>(KVOZOLTForHL::HSO);
    _highlighter->SetType(KVOZOLTForHL::Tree);
  }
  if (_visu == 1)
    _displayer = KVOClassHandle<KVOWoxDisplayer>(new KVOWoxDisplayer(KVOWoxDisplayer::HighlightOnly));
  return S_OK;
}

// Gathers the entries that are not up to date and whose update will be noticed. Parts give their
// outdated geometry, and their mechanical tools too when the follow-up is shown. The tables hold
// implementations, so an object reached by several routes is entered once.
void KVOUpdateUI::FillFollowed(const KVOListValKVOBaseUnknown_var& partsToAnalyse) {
  _followed = std::make_unique<KVOListValKVOBaseUnknown_var>();
  KVOSysSimpleHashTable followed, stopCandidates;
  const char* const geometry = KVOI3DGeometricalElement::ClassName();
  for (const KVOBaseUnknown_var& part : partsToAnalyse) {
    InsertAll(followed, KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(part.get(), geometry));
    if (_visu)
      InsertAll(followed, KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(part.get(),
                                                                           KVOIMechanicalTool::ClassName()));
  }
  // With a single element and no part to analyse, its outdated aggregated elements are followed
  // together with the outdated geometry among their parents.
  if (partsToAnalyse.Size() == 0 && _toUpdate.Size() == 1)
    for (const KVOBaseUnknown_var& f :
         KVOMcoRelationsAnalyse::GetNotUpdatedAggregatedElements(_toUpdate[1].get())) {
      if (!f) continue;
      followed.Insert(f->GetImpl(1));
      InsertAll(followed, KVOMcoRelationsAnalyse::GetAllNotUpdatedParents(f.get(), geometry));
    }
  for (const KVOBaseUnknown_var& element : _toUpdate) {
    KVOISpecObject_var feature(element.get());
    if (!feature || IsUpToDate(feature)) continue;
    if (KVOI3DGeometricalElement_var(element.get())) followed.Insert(element->GetImpl(1));
    // Without a part to analyse, outdated geometry below the element would go unfollowed, and a
    // stop point on it would be missed. These children are candidates until the end of the method,
    // where those without a stop point are dropped.
    if (_stop == 1 && partsToAnalyse.Size() == 0)
      InsertAll(stopCandidates, KVOMcoRelationsAnalyse::GetAllNotUpdatedChildren(element.get(), geometry));
  }
  // The table counts from 0, unlike the lists, which count from 1.
  for (int i = 0; i < followed.Size(); ++i)
    _followed->Append(KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(followed.Get(i))));
  if (_stop == 1)
    for (int i = 0; i < stopCandidates.Size(); ++i) {
      auto* candidate = static_cast<KVOBaseUnknown*>(stopCandidates.Get(i));
      if (FirstStopPoint(candidate)) _followed->Append(KVOBaseUnknown_var(candidate));
    }
}

// Writes one log record for an element that belongs to a part or is a product; any other element,
// or a session without an active log, leaves no record.
void KVOUpdateUI::Journal(const KVOBaseUnknown_var& element) {
  if (!element) return;
  ORVIXPart_var part(KVOZOLTServices(element.get()).Part().get());
  ORVIXProduct_var product(element.get());
  if (!part && !product) return;
  std::unique_ptr<KVOExecLogRecord> record(KVOIExecLogEnv::QueryActiveLog2());
  if (!record) return;
  if (part) {
    record->SetReceiver(ORVIXPart::ClassName(), part.get());
    // When the element is the part itself, the part's own update is recorded. For an element
    // inside it, the part stays the receiver and the element becomes the argument.
    if (part->GetImpl(0) == element->GetImpl(0)) {
      record->SetOperation("Update", 0);
    } else {
      record->SetOperation("UpdateObject", 0);
      KVOBaseUnknown_var access;
      access.Attach(GetORVIXBaseAccessFromSpec(element.get(), 1, 1));
      record->AddArgument(access.get());
    }
  } else {
    record->SetReceiver(ORVIXProduct::ClassName(), product.get());
    record->SetOperation("Update", 0);
  }
  // The log takes the record over; until this point the smart pointer would free it on any early
  // exit.
  KVOIExecLogEnv::InsertLogItem(record.release());
}

HRESULT KVOUpdateUI::PerformTask(KVOIProgressTaskUI* ui, void*) {
  const int n = GetFollowedCount();
  // The progress UI is the task's only while it performs, whatever the update throws.
  _iUI = ui;
  KVOCallOnExit forget([] { _iUI = nullptr; });
  if (!ui) return E_FAIL;
  // Beyond 100 entries the bar keeps 100 steps and each entry counts for a fraction of one. With
  // 250 entries the ratio is 0.4, so the count reaches 1 at the third entry, where it is 1.2, and
  // 2 at the fifth.
  if (n > kMaxProgressSteps) {
    ui->SetRange(0, kMaxProgressSteps);
    _progressRatio = static_cast<double>(kMaxProgressSteps) / n;
  } else {
    ui->SetRange(0, n);
    _progressRatio = 1.0;
  }
  if (_toUpdate.Size() > 0)
    if (KVOIAlias_var alias = _toUpdate[1].get()) ui->SetObject(alias->GetAlias());
  ui->SetValue(0);
  Repaint();
  Update();
  // With a scaled bar the callbacks may not land on the last step, so it is filled here.
  if (_progressRatio != 1.0) {
    ui->SetValue(kMaxProgressSteps);
    Repaint();
  }
  return E_FAIL;
}

HRESULT KVOUpdateUI::Update() {
  // Saved once for every pass: a pass that restarts must not take the mode it set for the earlier one.
  const KVOWoxVisuManage::VisuMode saved = KVOWoxVisuManageInternal::GetIt()->GetVisuMode();
  KVOCallOnExit restore([saved] { KVOWoxVisuManage::SetVisuMode(saved); });
  // The guards run in reverse order on every way out: the interruption transaction goes first,
  // then the earlier display mode comes back.
  KVOCallOnExit endTransaction(&DeleteInterruptTransaction);
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
  // The passes come to an end: each new one follows the deactivation of one more active solid, and
  // no solid is activated again before the loop is over.
  while (UpdatePass()) {
  }
  return S_OK;
}

// Updates everything once and tells whether to start again. An error leaves the loop at once, so
// the elements after the failing one wait for the next pass, where those already up to date are
// skipped.
bool KVOUpdateUI::UpdatePass() {
  bool restart = false;
  KVOBaseUnknown_var stopFeature;
  KVOTry {
    if (_action == ConstraintsAction) {
      if (KVOIBloc_var block = _root.get()) {
        KVOListValKVOBaseUnknown_var constraints;
        for (const KVOBaseUnknown_var& element : _elements)
          if (KVOICst_var(element.get())) constraints.Append(element);
        block->UpdateConstraints(constraints, nullptr);
      }
    } else {
      // A copy: what the update calls out to cannot change the list under the loop.
      const KVOListValKVOBaseUnknown_var toUpdate = _toUpdate;
      for (const KVOBaseUnknown_var& entry : toUpdate) {
        KVOISpecObject_var feature(entry.get());
        if (feature && !IsUpToDate(feature)) {
          if (_progress) {
            KVOIContainer_var specs;
            specs.Attach(feature->GetFeatContainer());  // handed over with one reference
            KVOIPrtContainer_var container(specs.get());
            KVOBaseUnknown_var geometry = container ? container->GetGeometricContainer() : NULL_var;
            // The old transaction goes before the new one is stored, as there is one pointer for
            // both. It is made for each feature because it needs the geometry factory of that
            // feature's container.
            DeleteInterruptTransaction();
            _BraskInterruptTransaction = KVOBraskOperatorRunTransaction::Create(
                KVOImplAs<KVOGeoFactory>(geometry.get(), 0), &InterruptFunction);
          }
          feature->Update(nullptr);
          DeleteInterruptTransaction();
          if (KVOIPrtPart_var(entry.get()))
            if (KVOILinkableObject_var linkable = entry.get())
              if (KVOIPartGraph_var graph = linkable->GetDocument()) graph->RefreshPartGraph();
          continue;
        }
        // Reached by elements that are up to date or are not features. A container among them has
        // its outdated members updated one by one; anything else is skipped.
        KVOIContainer_var container(entry.get());
        if (!container) continue;
        std::unique_ptr<KVOListPtrKVOBaseUnknown> members(container->ListMembers("KVOBaseUnknown"));
        // Each member comes with a reference: all are released, whatever an update throws.
        KVOListValKVOBaseUnknown_var held;
        for (int i = 1; members && i <= members->Size(); ++i) {
          held.Append(KVOBaseUnknown_var((*members)[i]));
          (*members)[i]->Release();
        }
        for (const KVOBaseUnknown_var& member : held)
          if (KVOISpecObject_var f = member.get(); f && !IsUpToDate(f)) f->Update(nullptr);
      }
    }
  }
  KVOCatch(KVOMfErrUpdate, error) {
    // The throw jumped over the deletion that follows the update, so each handler does it first.
    // The two specific errors are caught before the general one, which would otherwise take them
    // as internal errors.
    DeleteInterruptTransaction();
    AddError(error);
    if (_continue) restart = DeactivateFailingSolid(error);
    // Flushed last, because the tree and the search for the solid still read the error.
    error->Flush();
  }
  KVOCatch(KVOStopUpdateError, error) {
    DeleteInterruptTransaction();
    // Kept in a handle before the flush, since the update below needs it. After any other outcome
    // it is null and that update is skipped.
    stopFeature = KVOBaseUnknown_var(error->GetStoppedFeature());
    error->Flush();
  }
  KVOCatch(KVOError, error) {
    DeleteInterruptTransaction();
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    ShowInternalError(error);
    error->Flush();
  }
  KVOEndTry;
  // The model is made consistent up to the feature the run stopped at.
  KVOTry {
    if (KVOISpecObject_var stopped = stopFeature.get()) stopped->Update(nullptr);
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
  return restart;
}

// Deactivates at most one solid and returns true if it did, which starts another pass. The
// features are gathered from the failure down to its causes and tried from the end: if A blames B
// and B blames C, C is tried first, then B, then A.
bool KVOUpdateUI::DeactivateFailingSolid(KVOMfErrUpdate* error) {
  // The error's feature, then depth first the features whose own errors caused it, each once: a cycle
  // of sick features must not loop.
  KVOListValKVOBaseUnknown_var involved;
  std::unordered_set<KVOBaseUnknown*> met;
  std::vector<KVOClassHandle<KVOMfErrUpdate>> pending{KVOClassHandle<KVOMfErrUpdate>(error)};
  while (!pending.empty()) {
    KVOClassHandle<KVOMfErrUpdate> current = std::move(pending.back());
    pending.pop_back();
    KVOISpecObject_var feature = current->GetAssociatedFeature();
    if (!feature || !met.insert(feature->GetImpl(0)).second) continue;
    involved.Append(KVOBaseUnknown_var(feature.get()));
    const KVOListValKVOBaseUnknown_var sick = current->GetSickFeatures();
    // Pushed last first, so that the first sick feature is walked first.
    for (int i = sick.Size(); i >= 1; --i) {
      if (!sick[i] || sick[i]->GetImpl(0) == feature->GetImpl(0)) continue;
      // Sick features that keep no update error of their own end the search on their branch and
      // are not candidates.
      if (KVOClassHandle<KVOMfErrUpdate> own = UpdateErrorOf(sick[i].get()))
        pending.push_back(std::move(own));
    }
  }
  for (int i = involved.Size(); i >= 1; --i) {
    KVOBaseUnknown* feature = involved[i].get();
    if (!KVOWoxModelAnalyse(feature->GetImpl(1)).IsASolid() || !IsActive(feature)) continue;
    KVOIMechanicalProperties_var properties(feature);
    properties->InActivate();
    // A solid that stays active would fail the same way in the next pass, so no restart is asked
    // for; otherwise the passes could go on forever.
    if (!properties->IsInactive()) return false;
    _deactivated.Append(involved[i]);
    return true;
  }
  return false;
}

// Answers 1 to interrupt the running operation and 0 to go on. A progress UI that cannot be asked
// counts as an interruption, while no UI at all means there is nobody to interrupt.
signed char KVOUpdateUI::InterruptFunction(int, int) {
  if (!_iUI) return 0;
  int flag = 0;
  if (FAILED(_iUI->IsInterrupted(flag)) || flag) return 1;
  Repaint();
  return 0;
}

void KVOUpdateUI::DeleteInterruptTransaction() {
  // The shared pointer is cleared before anything is deleted, so a repeated call finds null and
  // does nothing. The object is deleted only while a transaction of its kind is still registered.
  KVOBraskOperatorRunTransaction* transaction = std::exchange(_BraskInterruptTransaction, nullptr);
  if (transaction && KVOBraskTransaction::UsedTransactions() &&
      (KVOBraskTransaction::UsedKinds() & KVOBraskOperatorRunTransaction::Kind) &&
      KVOBraskTransaction::Lookup(KVOBraskOperatorRunTransaction::Kind))
    delete transaction;
}

// Arms one entry and returns 1 when it is geometry that takes part in the visual follow-up.
int KVOUpdateUI::SetCB(const KVOBaseUnknown_var& entry, int index) {
  // An entry armed by an earlier run that never fired is disarmed first: one callback an entry.
  RemoveSubscriberCallbacks(entry.get());
  // The position travels inside the pointer-sized callback data, and ElementUpdatedCB turns it
  // back into an index.
  AddCallback(entry.get(), KVOSpecNewEvents::UpdateStampEvent(),
              KVO_CALLBACK_METHOD(KVOUpdateUI::ElementUpdatedCB),
              reinterpret_cast<KVOSubscriberData>(static_cast<intptr_t>(index)));
  if (!_visu || !KVOI3DGeometricalElement_var(entry.get())) return 0;
  KVOISpecVisible_var visible(entry.get());
  CATLONG32 show = 0;
  // Geometry that is visible now is hidden until its update and remembered. What was hidden before
  // is not recorded, so RemoveCB will not show it.
  if (visible && SUCCEEDED(visible->GetShow(nullptr, show)) && show == 1 && _shown.Locate(entry) == 0) {
    _shown.Append(entry);
    ShowAs(entry.get(), 0);
  }
  return 1;
}

// Disarms one entry and returns 1 when it put hidden geometry back, so that the caller knows a
// repaint is due.
int KVOUpdateUI::RemoveCB(const KVOBaseUnknown_var& entry) {
  RemoveSubscriberCallbacks(entry.get());
  const int at = _visu ? _shown.Locate(entry) : 0;
  if (at == 0) return 0;
  // The part's pending events go out before the geometry's show event.
  if (KVOIWoxPartModelEventManagement_var events = KVOZOLTServices(entry.get()).Part().get())
    events->FlushPendingEvents();
  // Taken off the list before the show event is sent, so a nested call for the same entry does not
  // show it twice.
  _shown.RemovePosition(at);
  ShowAs(entry.get(), 1);
  return 1;
}

void KVOUpdateUI::ElementUpdatedCB(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData data,
                                   KVOCallback) {
  const int index = static_cast<int>(reinterpret_cast<intptr_t>(data));
  // Clear may have emptied the list since the callback was set, so the index is checked against
  // its present size.
  if (!_followed || index < 1 || index > _followed->Size()) return;
  const KVOBaseUnknown_var entry = (*_followed)[index];
  // Each callback serves once. Disarming it first also shows the geometry again before the
  // highlighting and any notice.
  bool repaint = RemoveCB(entry) != 0;
  if (!KVOISpecObject_var(entry.get())) return;
  ++_updatedCount;
  if (_highlighter) {
    KVOListValKVOBaseUnknown_var one;
    one.Append(entry);
    if (_highlighter->Highlight(one, nullptr) == S_OK) repaint = true;
  }
  if (_displayer && _displayer->Show(entry->GetImpl(1), 0) == S_OK) repaint = true;
  const KVOUnicodeString alias = AliasOf(entry.get());
  if (_iUI && _stop == 1) {
    int flag = 0;
    if (_iUI->IsInterrupted(flag) != S_OK || flag == 1) {
      Notify(kInterruptedStyle, Message("Update.LastFeatureUpdated", &alias), Message("ProgressDlg_.Title"));
      // The exception leaves through the update in progress and ends in UpdatePass, which brings
      // the model up to date as far as this entry.
      throw new KVOStopUpdateError(entry->GetImpl(1));
    }
  }
  // A stop point that is inactive, or that has no mechanical properties, does not hold up the run.
  if (KVOBaseUnknown_var stop = FirstStopPoint(entry.get());
      stop && KVOIMechanicalProperties_var(stop.get()) && IsActive(stop.get())) {
    KVOUnicodeString message = Message("Update.FeatureUpdated", &alias);
    KVOUnicodeString comment;
    if (KVOIStopUpdateFeature_var point = stop.get();
        point && SUCCEEDED(point->GetComment(comment)) && !comment.IsEmpty())
      message = KVOUnicodeString(message.str() + "\n\n" + comment.str());
    message = KVOUnicodeString(message.str() + "\n\n");
    unsigned int style = kStopPointStyle;
    // With a progress task the user chooses between going on and stopping. Without one the notice
    // just informs: its answer is ignored and the update continues.
    if (_progress) {
      message = KVOUnicodeString(message.str() + Message("Update.ContinueUpdateMessage").str());
    } else {
      _stopped = 1;
      style = kStopPointInfoStyle;
    }
    if (Notify(style, message, Message("Update.StopUpdate")) == kStopAnswer && _progress) {
      _stopped = 1;
      throw new KVOStopUpdateError(entry->GetImpl(1));
    }
  }
  // Moves the bar by one step at most for each updated entry, once the scaled count has reached
  // the next step.
  if (_iUI && _updatedCount * _progressRatio >= static_cast<double>(_progressStep)) {
    // What the tree does not show does not move the bar's text.
    KVOIFeatureStateTest_var state(entry.get());
    // An entry that cannot tell whether the tree shows it is treated as shown.
    if (!state || SUCCEEDED(state->IsTreeVisible())) {
      if (KVOIAlias_var(entry.get())) _iUI->SetComment(Message("Update.Updated", &alias));
      _iUI->SetValue(_progressStep);
      repaint = true;
    }
    // The step advances for entries the tree does not show as well; the next visible one then
    // brings the bar to the right place.
    ++_progressStep;
  }
  // One repaint covers all the changes made above.
  if (repaint) Repaint();
}

HRESULT KVOUpdateUI::Synchronize() {
  // The list starts empty, so CreateReport sees the parts of this synchronization alone.
  _partsReport.RemoveAll();
  HRESULT result = S_OK;
  for (const KVOBaseUnknown_var& element : _elements) {
    KVOISynchronize_var synchronize(element.get());
    if (!synchronize) continue;
    result = synchronize->Synchronize();
    // The part is listed whether or not its synchronization succeeded, because failures are read
    // later from the part's own report.
    if (KVOIPrtPart_var part = KVOZOLTServices(element.get()).Part())
      AppendOnce(_partsReport, KVOBaseUnknown_var(part.get()));
    // A failure enters the error tree only if the element keeps an update error; the result code
    // alone adds nothing to it.
    if (FAILED(result) && _errorTree)
      if (KVOClassHandle<KVOMfErrUpdate> error = UpdateErrorOf(element.get())) AddError(error.get());
  }
  return result;
}

HRESULT KVOUpdateUI::AddError(KVOMfErrUpdate* error) {
  // An error without an associated feature still adds a node, so the error count is above 0 and a
  // report opens although no feature can be listed.
  if (error && _errorTree) _errorTree->AddError(KVOBaseUnknown_var(error->GetAssociatedFeature().get()));
  return S_OK;
}
