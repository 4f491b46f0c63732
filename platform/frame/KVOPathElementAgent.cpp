/*
 * Turns a notification into the agent's value. Valuate decodes the notification to a path, then
 * Acquire passes it through DecodePath, PrecheckPath, CheckPath and ProcessPath, and a null from
 * one of them ends the chain. The value, the list of values and StoreValue are touched, in that
 * order, once a path has passed. Paths travel between the steps as raw pointers carrying one
 * reference, so an override has to add a reference even when it gives back the path it received.
 */
#include "KVOPathElementAgent.h"

#include <vector>

#include "KVOActivate.h"
#include "KVOError.h"
#include "KVOGraphicPathElement.h"
#include "KVOMultiSel.h"
#include "KVOMultiSelEvent.h"
#include "KVOSO.h"
#include "KVOSelectionNotification.h"
#include "KVOViewer.h"
#include "KVOViewerEvent.h"
#include "KVOVisManager.h"

namespace {
// The graphic path a pick path decodes to in the viewer it was picked in, else in viewer, with one
// reference; null when it decodes to nothing or that viewer is gone.
KVOPathElement* DecodePick(KVOViewer* viewer, KVORepPath* reps) {
  if (!reps) return nullptr;
  // A path that already is a KVOPickPath is used directly; for another kind a pick path is built
  // from it, and the handle keeps that copy until the decode is done.
  auto* pick = dynamic_cast<KVOPickPath*>(reps);
  KVOClassHandle<KVOPickPath> copy(pick ? nullptr : new KVOPickPath(*reps));
  KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
  if (FAILED(KVOVisManager::GetVisManager()->GeneratePathElementFromPickPath(pick ? *pick : *copy.get(),
                                                                             *path.get(), viewer)))
    return nullptr;
  path->AddRef();  // the caller's reference
  return path.get();
}

KVOMultiSelEvent* MultiSelectionOf(KVONotification* notification) {
  auto* multi = dynamic_cast<KVOMultiSel*>(notification);
  return multi ? dynamic_cast<KVOMultiSelEvent*>(multi->GetDataNotification()) : nullptr;
}
}  // namespace

KVO_IMPLEMENT_CLASS(KVOPathElementAgent, Implementation, KVOAcquisitionAgent)

KVOPathElementAgent::KVOPathElementAgent(const KVOString& name, const char* typeName,
                                         KVOEngineBehavior behavior)
    : KVOAcquisitionAgent(name, typeName, behavior), _typeName(typeName ? typeName : "") {}

KVOPathElementAgent::~KVOPathElementAgent() = default;

int KVOPathElementAgent::AcceptsImplicitly(KVOCommand*, KVONotification* notification) const {
  return notification && (notification->IsAKindOf(KVOSelectionNotification::MetaObject()) ||
                          notification->IsAKindOf(KVOActivate::MetaObject()) ||
                          notification->IsAKindOf(KVOMultiSel::MetaObject()))
             ? 1
             : 0;
}

KVOPathElement* KVOPathElementAgent::DecodeNotification(KVOCommand*, KVONotification* notification) {
  // This test has to come before the one for KVOActivate: a selection notification is a
  // KVOActivate too, but it carries its path itself and would be searched in vain for a viewer
  // event.
  if (auto* selection = dynamic_cast<KVOSelectionNotification*>(notification))
    return selection->GetPath().GetSize() == 0 ? nullptr : selection->GetPath().Clone();
  if (auto* click = dynamic_cast<KVOActivate*>(notification)) {
    auto* event = dynamic_cast<KVOViewerEvent*>(click->GetDataNotification());
    return event ? DecodePick(event->GetViewer(), event->GetPickPath()) : nullptr;
  }
  if (KVOMultiSelEvent* event = MultiSelectionOf(notification)) {
    const KVOPickPathList& picks = event->GetPickPathList();
    // Picks that decode to nothing are passed over, so with picks 1 and 2 undecodable the path of
    // pick 3 is the answer.
    for (int i = 1; i <= picks.GetSize(); ++i)
      if (KVOPathElement* path = DecodePick(event->GetViewer(), picks.GetPath(i))) return path;
  }
  return nullptr;
}

KVOPathElement* KVOPathElementAgent::DecodePath(KVOPathElement* path, KVOString& type, int* mode) {
  type = _typeName;
  if (mode) *mode = 0;
  if (!path) return nullptr;
  // Without filter types each path passes. Otherwise one match is enough: with two types and a
  // path holding only the second, i = 1 leaves found false, i = 2 sets it and the loop stops.
  bool found = GetFilteredElementTypeCount() == 0;
  for (int i = 1; !found && i <= GetFilteredElementTypeCount(); ++i)
    found = path->SearchObject(GetFilteredElementTypeName(i).c_str()) != nullptr;
  if (!found) return nullptr;
  path->AddRef();  // the caller's reference
  return path;
}

KVOPathElement* KVOPathElementAgent::PrecheckPath(KVOPathElement* path) {
  if (path) path->AddRef();  // the caller's reference
  return path;
}

KVOPathElement* KVOPathElementAgent::CheckPath(KVOPathElement* path, int) {
  if (path) path->AddRef();  // the caller's reference
  return path;
}

KVOPathElement* KVOPathElementAgent::ProcessPath(KVOPathElement* path, int) {
  if (path) path->AddRef();  // the caller's reference
  return path;
}

void KVOPathElementAgent::StoreValue() {}

void KVOPathElementAgent::UndoValue() {
  _value = KVOClassHandle<KVOPathElement>();
  _values = nullptr;
}

void KVOPathElementAgent::SetValue(KVOPathElement* path) {
  _value = KVOClassHandle<KVOPathElement>(path);
}

KVOBaseUnknown* KVOPathElementAgent::GetElementValue() {
  // The slot holds the leaf for the caller, who gets no reference; the next call replaces it.
  _element = _value ? _value->GetLeafElement() : nullptr;
  return _element.get();
}

void KVOPathElementAgent::SetListOfValues(KVOSO* values) {
  _values = values;
}

KVOSO* KVOPathElementAgent::GetListOfValues() const {
  return dynamic_cast<KVOSO*>(_values.get());
}

void KVOPathElementAgent::DisplayMessage(const KVOUnicodeString* message) {
  _message = message ? *message : KVOUnicodeString();
}

void KVOPathElementAgent::DisplayMessage(KVOPathElement*) {
  _shown = _message;
}

void KVOPathElementAgent::InitializeAcquisition() {
  // The base resets first, then value and list go. KVOStateCommand calls this on each agent of a
  // state it enters, so nothing acquired earlier survives into the new state.
  KVODialogAgent::InitializeAcquisition();
  UndoValue();
}

KVOPathElement* KVOPathElementAgent::Acquire(KVOPathElement* decoded) {
  // Each step's path carries one reference, given up once the next step answered.
  KVOClassHandle<KVOPathElement> path;
  // Takes over the reference a step returned and drops the previous path's. The new one is
  // attached before the old is let go because a step may return the same object, as the defaults
  // do.
  auto answered = [&path](KVOPathElement* next) {
    KVOClassHandle<KVOPathElement> held;
    held.Attach(next);
    path = std::move(held);
    return bool(path);
  };
  KVOString type;
  int mode = 0;
  if (!answered(DecodePath(decoded, type, &mode)) || !answered(PrecheckPath(path.get())) ||
      !answered(CheckPath(path.get(), mode)) || !answered(ProcessPath(path.get(), mode)))
    return nullptr;
  // Needed because the local handle gives up its own reference on return.
  path->AddRef();  // the caller's reference
  return path.get();
}

// Answers 1 when a value was stored and 0 when nothing decoded, no path passed or an error was
// caught.
int KVOPathElementAgent::Valuate(KVOCommand* sender, KVONotification* notification) {
  KVOTry {
    KVOClassHandle<KVOPathElement> decoded, first;
    decoded.Attach(DecodeNotification(sender, notification));
    if (!decoded) return 0;
    // The other picks of a selection of several elements, for an agent that takes several values, each
    // decoded before any step runs: a step may change what the notification holds.
    std::vector<KVOClassHandle<KVOPathElement>> others;
    KVOClassHandle<KVOSO> values;
    if (KVOMultiSelEvent* several =
            (GetBehavior() & MultipleAcquisition) ? MultiSelectionOf(notification) : nullptr) {
      // Made just for a multiple selection on a multiple-acquisition agent; others is filled only
      // in this branch, so the later loop can use values without a test.
      values = KVOClassHandle<KVOSO>(new KVOSO);
      const KVOPickPathList& picks = several->GetPickPathList();
      // With the default decode and picks 1 undecodable, 2 and 3 good, decoded is pick 2: past is
      // still false at i = 2, so that pick is not queued again, and only pick 3 goes into others.
      bool past = false;  // past the pick the notification's own decode gave
      for (int i = 1; i <= picks.GetSize(); ++i) {
        KVOClassHandle<KVOPathElement> other;
        other.Attach(DecodePick(several->GetViewer(), picks.GetPath(i)));
        if (other && past) others.push_back(other);
        past = past || other;
      }
    }
    first.Attach(Acquire(decoded.get()));
    if (first && values) values->AddElement(first.get());
    for (const KVOClassHandle<KVOPathElement>& other : others) {
      KVOClassHandle<KVOPathElement> acquired;
      acquired.Attach(Acquire(other.get()));
      if (!acquired) continue;
      // When the first decoded pick was refused, the first of the others that passes becomes the
      // value.
      if (!first) first = acquired;
      values->AddElement(acquired.get());
    }
    if (!first) return 0;
    SetValue(first.get());
    if (values && values->GetSize() > 1) SetListOfValues(values.get());
    StoreValue();
  }
  KVOCatch(KVOError, error) {
    // The text is copied out before Flush, and is shown through the overload that replaces the
    // agent's message.
    KVOUnicodeString text = error->GetMessageText();
    DisplayMessage(&text);
    error->Flush();
    return 0;
  }
  KVOEndTry;
  return 1;
}
