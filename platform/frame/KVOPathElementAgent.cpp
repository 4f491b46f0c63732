#include "KVOPathElementAgent.h"

#include "KVOError.h"
#include "KVOSO.h"
#include "KVOSelectionNotification.h"

KVO_IMPLEMENT_CLASS(KVOPathElementAgent, Implementation, KVOAcquisitionAgent)

KVOPathElementAgent::KVOPathElementAgent(const KVOString& name, const char* typeName,
                                         KVOEngineBehavior behavior)
    : KVOAcquisitionAgent(name, typeName, behavior), _typeName(typeName ? typeName : "") {}

KVOPathElementAgent::~KVOPathElementAgent() = default;

int KVOPathElementAgent::AcceptsImplicitly(KVOCommand*, KVONotification* notification) const {
  return notification && notification->IsAKindOf(KVOSelectionNotification::MetaObject()) ? 1 : 0;
}

KVOPathElement* KVOPathElementAgent::DecodeNotification(KVOCommand*, KVONotification* notification) {
  auto* selection = dynamic_cast<KVOSelectionNotification*>(notification);
  if (!selection || selection->GetPath().GetSize() == 0) return nullptr;
  return selection->GetPath().Clone();
}

KVOPathElement* KVOPathElementAgent::DecodePath(KVOPathElement* path, KVOString& type, int* mode) {
  type = _typeName;
  if (mode) *mode = 0;
  if (!path) return nullptr;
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
  KVODialogAgent::InitializeAcquisition();
  UndoValue();
}

int KVOPathElementAgent::Valuate(KVOCommand* sender, KVONotification* notification) {
  // Each step's path carries one reference, given up once the next step answered.
  KVOClassHandle<KVOPathElement> path;
  auto answered = [&path](KVOPathElement* next) {
    KVOClassHandle<KVOPathElement> held;
    held.Attach(next);
    path = std::move(held);
    return bool(path);
  };
  KVOTry {
    if (!answered(DecodeNotification(sender, notification))) return 0;
    KVOString type;
    int mode = 0;
    if (!answered(DecodePath(path.get(), type, &mode)) || !answered(PrecheckPath(path.get())) ||
        !answered(CheckPath(path.get(), mode)) || !answered(ProcessPath(path.get(), mode)))
      return 0;
    SetValue(path.get());
    path = KVOClassHandle<KVOPathElement>();
    StoreValue();
  }
  KVOCatch(KVOError, error) {
    KVOUnicodeString text = error->GetMessageText();
    DisplayMessage(&text);
    error->Flush();
    return 0;
  }
  KVOEndTry;
  return 1;
}
