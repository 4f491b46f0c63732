/*
 * Keeps a part's display in step with the infrastructure settings and with its own updates. Init
 * subscribes callbacks to the settings' change event and to two update events of the part;
 * RemoveSubscriptions undoes this, at the latest on destruction. An update simply redraws the
 * part, while a settings change is sorted by the names it carries into redraws, model-event
 * dispatches or a value copied to the part. One change can trigger several of these reactions,
 * since the tests are independent of each other.
 */
#include "KVOMechPartZukInit.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "KVOCheck.h"
#include "KVODruPartInfrastructureNotification.h"
#include "KVOIDescendants.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfContextualPart.h"
#include "KVOIModelEvents.h"
#include "KVOINavigateObject.h"
#include "KVOIPrtPart.h"
#include "KVOIRedrawEvent.h"
#include "KVOIZukInit.h"
#include "KVOModify.h"
#include "KVOSpecNewEvents.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartZukInit, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIZukInit, KVOMechPartZukInit)

namespace {
const char* const kTreeSettings[] = {"ConstraintsNodeInTree", "ParametersNodeInTree", "RelationsNodeInTree",
                                     "ExternalReferencesNodeInTree"};
// The first name also has its own test in OnSettingsChange: a change of it alone refreshes the
// visible bodies one by one, then sends one KVOModify for the whole part.
const char* const kGeometrySettings[] = {"OnlyCurrentOperatedSolidSetInGeometry",
                                         "OnlyCurrentSolidSetInGeometry", "DisplayGeometryAfterCurrent",
                                         "ConstraintsInGeometry"};

// N is deduced from the array, so a setting added to a table is picked up without touching a
// count.
template <std::size_t N>
bool NamesOneOf(const KVOListValKVOString& names, const char* const (&settings)[N]) {
  for (const char* setting : settings)
    if (names.Locate(KVOString(setting)) > 0) return true;
  return false;
}

bool Names(const KVOListValKVOString& names, const char* setting) {
  return names.Locate(KVOString(setting)) > 0;
}

void Redraw(KVOBaseUnknown* object) {
  if (KVOIRedrawEvent_var redraw = object) redraw->Redraw();
}

// Through the object's own model events.
void DispatchOn(KVOBaseUnknown* object, KVONotification& notification) {
  // An object that gives no KVOIModelEvents is skipped silently.
  if (KVOIModelEvents_var events = object) events->Dispatch(notification);
}
}  // namespace

KVOMechPartZukInit::~KVOMechPartZukInit() {
  RemoveSubscriptions();
}

// Repeated calls subscribe once, guarded by _subscribed. Without settings, or without an event
// name from them, the part's own events are still subscribed.
HRESULT KVOMechPartZukInit::Init() {
  if (_subscribed) return S_OK;
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  KVO_CHECK_MSG(settings, "ExpressionCheck:pISettingCtrl");
  if (settings) {
    if (const char* event = settings->GetChangeEventName()) {
      AddCallback(settings, event, KVO_CALLBACK_METHOD(KVOMechPartZukInit::OnSettingsChange));
      // Kept only once the callback is in place, so that RemoveSubscriptions knows there is one to
      // take off.
      _settings = settings;
    }
  }
  KVOBaseUnknown* part = GetImpl(0);
  AddCallback(part, KVOSpecNewEvents::UpdateEvent(), KVO_CALLBACK_METHOD(KVOMechPartZukInit::OnPartUpdate));
  AddCallback(part, KVOSpecNewEvents::UpdateStampEvent(),
              KVO_CALLBACK_METHOD(KVOMechPartZukInit::OnPartUpdate));
  _subscribed = 1;
  return S_OK;
}

void KVOMechPartZukInit::RemoveSubscriptions() {
  if (!_subscribed) return;
  if (_settings) {
    if (const char* event = _settings->GetChangeEventName()) RemoveCallbacksOn(_settings, event);
    _settings = NULL_var;
  }
  KVOBaseUnknown* part = GetImpl(0);
  RemoveCallbacksOn(part, KVOSpecNewEvents::UpdateEvent());
  RemoveCallbacksOn(part, KVOSpecNewEvents::UpdateStampEvent());
  // Makes a second call do nothing and lets Init subscribe afresh.
  _subscribed = 0;
}

void KVOMechPartZukInit::OnPartUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                      KVOCallback) {
  KVOBaseUnknown* part = GetImpl(0);
  if (KVOIPrtPart_var(part)) Redraw(part);
}

void KVOMechPartZukInit::OnSettingsChange(KVOCallbackEvent, void*, KVONotification* notification,
                                          KVOSubscriberData, KVOCallback) {
  // The kind is checked before the cast; a null notification or one of another class ends the
  // callback.
  auto* changes = notification && notification->IsAKindOf(KVODruPartInfrastructureNotification::MetaObject())
                      ? static_cast<KVODruPartInfrastructureNotification*>(notification)
                      : nullptr;
  if (!changes) return;
  const KVOListValKVOString names = changes->GetListOfChangedSettings();
  KVOBaseUnknown* part = GetImpl(0);
  const bool isPart = KVOIPrtPart_var(part) != NULL_var;
  if (isPart && NamesOneOf(names, kTreeSettings)) Redraw(part);
  if (Names(names, "UpdateLinkedExternalReferences")) ApplyUpdateLinkedExternalReferences();
  if (Names(names, "OnlyCurrentOperatedSolidSetInGeometry")) RefreshVisibleBodies();
  if (Names(names, "HybridDesignMode")) RedrawBodyNodes(part);
  if (NamesOneOf(names, kGeometrySettings)) {
    KVOModify modify(part, IID_KVOBaseUnknown, 1);
    DispatchOn(part, modify);
  }
}

void KVOMechPartZukInit::ApplyUpdateLinkedExternalReferences() {
  KVOBaseUnknown* part = GetImpl(0);
  KVOIMfContextualPart_var contextual(part);
  if (!KVOIPrtPart_var(part) || !contextual) return;
  // The value is read from the settings now, as the notification is only asked for names.
  const bool on =
      KVOWoxObjectQueries::IsOn(KVOWoxObjectQueries::PartInfrastructureSettings(),
                                &KVOIDruPartInfrastructureSettingAtt::GetUpdateLinkedExternalReferences);
  contextual->SetUpdateLinkedExternalReferences(on ? 1 : 0);
}

void KVOMechPartZukInit::RefreshVisibleBodies() {
  KVOBaseUnknown* part = GetImpl(0);
  KVOIDescendants_var descendants(part);
  if (!KVOIPrtPart_var(part) || !descendants) return;
  KVOListValKVOISpecObject_var bodies;
  descendants->GetAllChildren("KVOIMechanicalTool", bodies);
  for (int i = 1; i <= bodies.Size(); ++i) {
    KVOIMechanicalVisu_var visu(bodies[i].get());
    // Bodies without a visualisation interface, or with status 0, get no notification.
    if (!visu || visu->GetVisuStatus() == 0) continue;
    KVOWoxModifySolid solids(bodies[i].get(), KVOWoxChildrenType1);
    DispatchOn(bodies[i].get(), solids);
  }
}

// Redraws the mechanical tools below the object, not the object itself; other children are not
// redrawn but are still searched for tools.
void KVOMechPartZukInit::RedrawBodyNodes(KVOBaseUnknown* object) {
  // Depth first, without a bound on the stack for a deep tree, and each object once: a tree whose
  // children lead back to an object above them would never end.
  std::vector<KVOBaseUnknown_var> pending;
  std::unordered_set<KVOBaseUnknown*> met;
  auto pushChildren = [&pending](KVOBaseUnknown* of) {
    KVOINavigateObject_var navigate(of);
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigate ? navigate->GetChildren() : nullptr);
    if (!children) return;
    // Pushed last to first so that the first child is popped first: for A, B, C the stack ends
    // with A on top, and A's descendants come before B.
    for (int i = children->Size(); i >= 1; --i) pending.push_back((*children)[i]);
  };
  // The starting object counts as met, so a child leading back to it is dropped.
  if (object) met.insert(object->GetImpl(0));
  pushChildren(object);
  while (!pending.empty()) {
    // A copy, not a reference: pop_back destroys the stack's element, and pushChildren may
    // reallocate the vector.
    const KVOBaseUnknown_var child = pending.back();
    pending.pop_back();
    // Objects are marked when popped, so one reached through two parents may wait twice but is
    // handled once.
    if (!child || !met.insert(child->GetImpl(0)).second) continue;
    if (KVOIMechanicalTool_var(child.get())) Redraw(child);
    pushChildren(child);
  }
}
