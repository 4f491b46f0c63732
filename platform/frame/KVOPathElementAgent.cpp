#include "KVOPathElementAgent.h"

#include "KVOSO.h"
#include "KVOSelectionNotification.h"

KVO_IMPLEMENT_CLASS(KVOPathElementAgent, Implementation, KVODialogAgent)

KVOPathElementAgent::KVOPathElementAgent(const KVOString& name, const char* typeName,
                                         KVOEngineBehavior behavior)
    : KVODialogAgent(name, behavior), _typeName(typeName ? typeName : "") {}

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
  if (!_typeName.IsEmpty() && !path->SearchObject(_typeName.c_str())) return nullptr;
  path->AddRef();  // the caller's reference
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

KVOBaseUnknown* KVOPathElementAgent::GetElementValue() const {
  return _value ? _value->GetLeafElement() : nullptr;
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
  if (!answered(DecodeNotification(sender, notification))) return 0;
  KVOString type;
  int mode = 0;
  if (!answered(DecodePath(path.get(), type, &mode)) || !answered(CheckPath(path.get(), mode)) ||
      !answered(ProcessPath(path.get(), mode)))
    return 0;
  SetValue(path.get());
  path = KVOClassHandle<KVOPathElement>();
  StoreValue();
  return 1;
}
