#include "KVOWoxNotifier.h"

#include "KVONotification.h"

namespace {
// Made on first call: nothing of the library needs the event before a feature changes.
KVOMetaClass* CommandAvailabilityMeta() {
  static KVOMetaClass meta("KVOWoxNotifierCommandAvailabilityEvt", KVOClassKind::Implementation,
                           KVONotification::MetaObject(), {}, KVO_FRAMEWORK, nullptr);
  return &meta;
}
}  // namespace

const char* KVOWoxNotifier::CommandAvailability() {
  return CommandAvailabilityMeta()->GetName();
}
