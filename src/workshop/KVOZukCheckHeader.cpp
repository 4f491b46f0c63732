/*
 * Binds a check button to one setting chosen by a type number. Three tables map each type but 4 to
 * the accessors of its setting, and reading, writing and listening all look the type up there.
 * Construction shows the stored value and subscribes to its change event. A press writes through
 * SetSettingOn and then sets the check itself, because _writing mutes notifications during the
 * button's own write. Changes made elsewhere reach OnSettingsChange, which reads the value again.
 * The type must be known before Init, and _publisher must last until the callback is removed.
 */
#include "KVOZukCheckHeader.h"

#include "KVOCallOnExit.h"
#include "KVOCheck.h"
#include "KVOCommand.h"
#include "KVOCommandDeletion.h"
#include "KVOCreateExternalObject.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOISysSettingController.h"
#include "KVOInstantiateComponent.h"
#include "KVOSysSettingController.h"
#include "KVOSysSettingCtrlNotif.h"
#include "KVOUILevelManager.h"
#include "KVOZukSettingsManager.h"
#include "KVOZukWorkshopServices.h"

KVO_IMPLEMENT_CLASS(KVOZukCheckHeader, Implementation, KVOCheckHeader)

namespace {
using SettingAtt = KVOIDruPartInfrastructureSettingAtt;
using ProSettingAtt = KVOIDruProPartInfrastructureSettingAtt;
using PreferenceAtt = KVOIDruPartInfrastructurePreferencesAtt;
using Manager = KVOZukSettingsManager;

const char* const kSettingController = "KVOZukPartInfrastructureSettingCtrl";
const char* const kPreferenceController = "KVOZukPartInfrastructurePreferencesCtrl";
const char* const kPartEditor = "KVOZukPartEditor";
constexpr int kAddGraph = 2, kSketchList = 3, kSketchListOnSelection = 4, kGridFilter = 11, kBranch = 12,
              kC1Branch = 14;

// Part-infrastructure settings: booleans, checked when true; the update-mode switch is an integer,
// checked when 0.
struct SettingRow {
  // A row fills either the flag pair or the integer pair and leaves the other null; callers test
  // the integer pointer and otherwise call the flag one untested. Getters and setters belong to
  // different interfaces, so reading and writing ask the same controller for different ones.
  int type;
  HRESULT (SettingAtt::*getFlag)(unsigned char&);
  HRESULT (ProSettingAtt::*setFlag)(unsigned char);
  HRESULT (SettingAtt::*getInteger)(int&);
  HRESULT (ProSettingAtt::*setInteger)(int);
  HRESULT (SettingAtt::*info)(KVOSettingInfo&);
};
const SettingRow kSettings[] = {
    {5, &SettingAtt::GetOnlyCurrentSolidMode, &ProSettingAtt::SetOnlyCurrentSolidMode, nullptr, nullptr,
     &SettingAtt::GetOnlyCurrentSolidModeInfo},
    {6, &SettingAtt::GetOnlyCurrentBodyMode, &ProSettingAtt::SetOnlyCurrentBodyMode, nullptr, nullptr,
     &SettingAtt::GetOnlyCurrentBodyModeInfo},
    {7, &SettingAtt::GetFutureGeometryMode, &ProSettingAtt::SetFutureGeometryMode, nullptr, nullptr,
     &SettingAtt::GetFutureGeometryModeInfo},
    {10, &SettingAtt::GetAggregatedElementSelection, &ProSettingAtt::SetAggregatedElementSelection, nullptr,
     nullptr, &SettingAtt::GetAggregatedElementSelectionInfo},
    {13, nullptr, nullptr, &SettingAtt::GetSwitchUpdateMode, &ProSettingAtt::SetSwitchUpdateMode,
     &SettingAtt::GetSwitchUpdateModeInfo},
};

// Part-infrastructure preferences: modes of 0, 1 or 2 kept as the check state, or booleans; each with
// its own change event. The branch preferences exist only while their level is on.
struct PreferenceRow {
  int type;
  HRESULT (PreferenceAtt::*getMode)(int&);
  HRESULT (PreferenceAtt::*setMode)(int, bool);
  HRESULT (PreferenceAtt::*getFlag)(unsigned char&);
  HRESULT (PreferenceAtt::*setFlag)(unsigned char, bool);
  const char* (PreferenceAtt::*event)();
  int (*level)();
};
const PreferenceRow kPreferences[] = {
    {0, &PreferenceAtt::GetDatumMode, &PreferenceAtt::SetDatumMode, nullptr, nullptr,
     &PreferenceAtt::GetDatumModeChangeEventName, nullptr},
    {1, &PreferenceAtt::GetInsertMode, &PreferenceAtt::SetInsertMode, nullptr, nullptr,
     &PreferenceAtt::GetInsertModeChangeEventName, nullptr},
    {kAddGraph, nullptr, nullptr, &PreferenceAtt::GetAddGraph, &PreferenceAtt::SetAddGraph,
     &PreferenceAtt::GetAddGraphChangeEventName, nullptr},
    {kSketchList, nullptr, nullptr, &PreferenceAtt::GetSketchList, &PreferenceAtt::SetSketchList,
     &PreferenceAtt::GetSketchListChangeEventName, nullptr},
    {kGridFilter, &PreferenceAtt::GetGridFilter, &PreferenceAtt::SetGridFilter, nullptr, nullptr,
     &PreferenceAtt::GetGridFilterChangeEventName, nullptr},
    {kBranch, &PreferenceAtt::GetBranch, &PreferenceAtt::SetBranch, nullptr, nullptr,
     &PreferenceAtt::GetBranchChangeEventName, &KVOUILevelManager::IRD_BRANCH},
    {kC1Branch, &PreferenceAtt::GetC1Branch, &PreferenceAtt::SetC1Branch, nullptr, nullptr,
     &PreferenceAtt::GetC1BranchChangeEventName, &KVOUILevelManager::IRD_C1BRANCH},
};

// Selection settings of the modeler: checked when the selection is not allowed.
struct ManagerRow {
  int type;
  bool (Manager::*is)();
  HRESULT (Manager::*set)(bool, int, bool);
  const char* (*event)();
};
const ManagerRow kManagerSettings[] = {
    {8, &Manager::IsSelectNotDrawnGeo, &Manager::SetSelectNotDrawnGeo, &Manager::SelectNotDrawnGeo},
    {9, &Manager::IsSelectFutureGeo, &Manager::SetSelectFutureGeo, &Manager::SelectFutureGeo},
};

// Answers a pointer into a constant table, or null when the type has no row there. A type stands
// in one table at most, so the order of the lookups does not matter.
template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int type) {
  for (const Row& row : rows)
    if (row.type == type) return &row;
  return nullptr;
}

// Instantiated by name for each use, released with the handle.
template <class I>
KVOHandle<I> Controller(const char* name) {
  void* out = nullptr;
  KVOHandle<I> controller;
  if (SUCCEEDED(KVOInstantiateComponent(name, I::ClassId(), &out)) && out)
    controller.Attach(static_cast<I*>(out));  // made with one reference
  return controller;
}

bool LevelOn(const PreferenceRow& row) {
  return !row.level || row.level();
}

bool IsMode(int state) {
  return state >= 0 && state <= 2;
}

// An object of the part editor's library that runs on its own: the header keeps nothing of it.
void Open(const char* className, const char* library, void* data) {
  KVOBaseUnknown_var object;
  object.Attach(KVOCreateExternalObject(className, library, data));  // made with one reference
}
}  // namespace

KVOZukCheckHeader::KVOZukCheckHeader(const KVOString& name, int type)
    : KVOCheckHeader(name, ""), _settings(KVOZukSettingsManager::GetZukSettings()), _type(type) {
  Init();
  if (_type == kBranch || _type == kC1Branch) _registration.Join(this);
}

KVOZukCheckHeader::KVOZukCheckHeader(const KVOCommandHeader* original)
    : KVOCheckHeader(original), _settings(KVOZukSettingsManager::GetZukSettings()) {
  // An original of another class leaves _type at 0, the datum mode row. The type is copied before
  // Init because AddStatusCallback picks the setting by it.
  if (original->IsAKindOf(KVOZukCheckHeader::MetaObject()))
    _type = static_cast<const KVOZukCheckHeader*>(original)->_type;
  Init();
}

void KVOZukCheckHeader::Init() {
  SetContextCanChange();
  AddStatusCallback();
  SetAvailability(ContextKind8, 1);
  SetAvailability(ContextKind16, 1);
}

KVOZukCheckHeader::~KVOZukCheckHeader() {
  // The callback is taken off the object it was added on, so this comes before _publisher is let
  // go.
  if (_callbackId) RemoveCallback(_publisher.get(), _callbackId);
  _callbackId = 0;
  _publisher = NULL_var;
  _addGraphRef = nullptr;
  _settings = nullptr;
  _registration.Leave();
}

KVOCommandHeader* KVOZukCheckHeader::Clone() {
  return new KVOZukCheckHeader(this);
}

KVOString KVOZukCheckHeader::GetResourceFile(int level) {
  if (level <= 0) return "KVOZukCheckHeader";
  return KVOCheckHeader::GetResourceFile(level - 1);
}

KVOString KVOZukCheckHeader::GetFW() {
  return KVO_FRAMEWORK;
}

void KVOZukCheckHeader::SetChecked() {
  if (_type == kBranch || _type == kC1Branch) SetIconBoxAutoSelect(1);
}

void KVOZukCheckHeader::SetUnChecked() {}

void KVOZukCheckHeader::Update() {
  if (KVOZukWorkshopServices::IsBRepEdition())
    BecomeUnavailable();
  else
    BecomeAvailable();
}

// Gives the check state for the stored value: 0 or 1 for flags, 0 to 2 for modes. A missing row, a
// level that is off, an absent controller or a failed read gives 0.
int KVOZukCheckHeader::IsSettingOn() {
  if (const SettingRow* row = Find(kSettings, _type)) {
    auto settings = Controller<SettingAtt>(kSettingController);
    if (!settings) return 0;
    if (row->getInteger) {
      // The switch reads inverted: a stored 0 gives 1, a stored 1 gives 0. Starting from 1 keeps a
      // getter that leaves the value alone from reading as checked.
      int value = 1;
      return SUCCEEDED((settings.get()->*row->getInteger)(value)) && value == 0 ? 1 : 0;
    }
    unsigned char value = 0;
    return SUCCEEDED((settings.get()->*row->getFlag)(value)) && value ? 1 : 0;
  }
  if (const ManagerRow* row = Find(kManagerSettings, _type)) {
    KVO_CHECK_MSG(_settings, "ExpressionCheck:_pSettings");
    return _settings && !(_settings->*row->is)() ? 1 : 0;
  }
  const PreferenceRow* row = Find(kPreferences, _type);
  if (!row || !LevelOn(*row)) return 0;
  auto preferences = Controller<PreferenceAtt>(kPreferenceController);
  if (!preferences) return 0;
  if (row->getMode) {
    int value = 0;
    if (FAILED((preferences.get()->*row->getMode)(value))) return 0;
    KVO_CHECK_MSG(IsMode(value), "ExpressionCheck:NULL");
    return IsMode(value) ? value : 0;
  }
  unsigned char value = 0;
  return SUCCEEDED((preferences.get()->*row->getFlag)(value)) && value ? 1 : 0;
}

void KVOZukCheckHeader::SetSettingOn(int state) {
  if (_writing) return;
  // While this is set, a nested call returns at once and OnSettingsChange ignores notifications.
  // It has to be cleared on every return below, or later writes and notifications would be ignored
  // for good.
  _writing = 1;
  KVOCallOnExit written([this] { _writing = 0; });
  if (const SettingRow* row = Find(kSettings, _type)) {
    auto settings = Controller<ProSettingAtt>(kSettingController);
    if (!settings) return;
    // Both click states count as on: state 2 stores 0 in the integer switch or 1 in a flag, and
    // state 0 stores the reverse.
    if (row->setInteger)
      (settings.get()->*row->setInteger)(state == 0 ? 1 : 0);
    else
      (settings.get()->*row->setFlag)(state != 0 ? 1 : 0);
    if (KVOISysSettingController_var store = KVOISysSettingController_var(settings)) store->Commit(0);
    return;
  }
  if (const ManagerRow* row = Find(kManagerSettings, _type)) {
    KVO_CHECK_MSG(_settings, "ExpressionCheck:_pSettings");
    // The first argument is whether the selection is allowed, the opposite of the check: state 2
    // passes false, state 0 passes true.
    if (_settings) (_settings->*row->set)(state == 0, 1, true);
    return;
  }
  if (_type == kSketchListOnSelection) {
    if (state) Open("KVOZukPartEditorSketchList", kPartEditor, const_cast<char*>("SELECTIONSET"));
    return;
  }
  const PreferenceRow* row = Find(kPreferences, _type);
  if (!row) return;
  // The range is tested before any object is opened, so a bad mode neither starts anything nor
  // reaches the preference.
  if (row->setMode && !IsMode(state)) {
    KVO_CHECK_MSG(false, "ExpressionCheck:NULL");
    return;
  }
  if (_type == kAddGraph) {
    if (state) {
      // The graph runs until told to end: its creation reference is its own.
      _addGraphRef = KVOCreateExternalObject("KVOZukPartEditorAddGraph", kPartEditor, nullptr);
    } else if (KVOBaseUnknown_var graph = _addGraphRef.Get()) {
      KVOCommandDeletion(dynamic_cast<KVOCommand*>(graph.get()));
      _addGraphRef = nullptr;
    }
  }
  if (_type == kSketchList && state) Open("KVOZukPartEditorSketchList", kPartEditor, nullptr);
  if (!LevelOn(*row)) return;
  if (auto preferences = Controller<PreferenceAtt>(kPreferenceController)) {
    if (row->setMode)
      (preferences.get()->*row->setMode)(state, true);
    else
      (preferences.get()->*row->setFlag)(state != 0 ? 1 : 0, true);
  }
  // The filter is opened for state 0 as well, since it is handed the state itself. A member's
  // address is passed because the object may go on after this call, when a local would be gone.
  if (_type == kGridFilter) {
    _filterState = state;
    Open("KVOGuiWorkingSupportSelectionFilter", "KVOGuiOnSupport", &_filterState);
  }
}

KVOCommand* KVOZukCheckHeader::StartCommand() {
  // A button that is on goes off with either kind of click. SetCheck has to follow SetSettingOn,
  // as notifications during the button's own write are ignored.
  if (IsChecked()) {
    SetSettingOn(0);
    SetCheck(0, 0);
    return nullptr;
  }
  const int state = IsModifiedWithDoubleClick() ? 1 : 2;
  // With both levels on, the other branch is switched off before this one is written: a single
  // click on type 12 writes 0 for type 14, then 2 for type 12. Going through the other header's
  // SetSettingOn mutes its notifications too. When the list has no such header, the step is
  // skipped.
  if ((_type == kBranch || _type == kC1Branch) && KVOUILevelManager::IRD_BRANCH() &&
      KVOUILevelManager::IRD_C1BRANCH()) {
    KVOCommandHeader* other = GetHeaderFromList(_type == kBranch ? "USTHC1Branch" : "USTHBranch", 0);
    if (other && other->IsAKindOf(KVOZukCheckHeader::MetaObject())) {
      auto* branch = static_cast<KVOZukCheckHeader*>(other);
      branch->SetSettingOn(0);
      branch->SetCheck(0, 0);
    }
  }
  SetSettingOn(state);
  SetCheck(state, 0);
  return nullptr;
}

void KVOZukCheckHeader::AddStatusCallback() {
  if (_callbackId) return;
  // The check is set before the search for a publisher, so a type without one, such as 4, still
  // gets its state.
  SetCheck(IsSettingOn() ? 1 : 0, 0);
  KVOBaseUnknown_var publisher;
  const char* event = nullptr;
  if (Find(kSettings, _type)) {
    publisher = Controller<SettingAtt>(kSettingController);
    event = KVOSysSettingController::Param_Updated();
  } else if (const ManagerRow* row = Find(kManagerSettings, _type)) {
    KVO_CHECK_MSG(_settings, "ExpressionCheck:_pSettings");
    if (_settings) publisher = static_cast<KVOBaseUnknown*>(_settings);
    event = row->event();
  } else if (const PreferenceRow* row = Find(kPreferences, _type); row && LevelOn(*row)) {
    auto preferences = Controller<PreferenceAtt>(kPreferenceController);
    if (preferences) event = (preferences.get()->*row->event)();
    publisher = preferences;
  }
  if (!publisher || !event) return;
  _publisher = KVOBaseUnknown_var(publisher->GetImpl(0));
  _callbackId =
      AddCallback(_publisher.get(), event, KVO_CALLBACK_METHOD(KVOZukCheckHeader::OnSettingsChange));
}

void KVOZukCheckHeader::OnSettingsChange(KVOCallbackEvent, void*, KVONotification* notification,
                                         KVOSubscriberData, KVOCallback) {
  if (_writing) return;
  if (const SettingRow* row = Find(kSettings, _type)) {
    // Types 5, 6, 7, 10 and 13 all listen to the same event, so the notification must be matched
    // to the header's own setting: info that differs from it is ignored, while empty info leads to
    // a new read.
    if (!notification || !notification->IsAKindOf(KVOSysSettingCtrlNotif::MetaObject())) return;
    if (auto settings = Controller<SettingAtt>(kSettingController)) {
      KVOSettingInfo own;
      if (FAILED((settings.get()->*row->info)(own))) return;
      const KVOSettingInfo& carried = static_cast<KVOSysSettingCtrlNotif*>(notification)->GetSettingInfo();
      if (!carried.IsEmpty() && !(carried == own)) return;
    }
  }
  // Manager and preference types get here unfiltered, since each of their rows has its own event.
  SetCheck(IsSettingOn(), 0);
}
