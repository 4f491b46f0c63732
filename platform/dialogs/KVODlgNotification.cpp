#include "KVODlgNotification.h"

#include "KVOMetaClass.h"

KVOMetaClass* KVODlgNotification::MetaObject() {
  static KVOMetaClass meta("KVODlgNotification", KVOClassKind::Implementation, KVONotification::MetaObject(),
                           {}, KVO_FRAMEWORK, nullptr);
  return &meta;
}

namespace {
const bool kRegistered = (KVODlgNotification::MetaObject(), true);
}  // namespace

KVODlgNotification::KVODlgNotification(const char* kind) {
  KVODlgNotification::MetaObject();  // the base of the late type must be known first
  _kind = KVOMetaClass::DeclareLateType(kind ? kind : "KVODlgNotification", "KVODlgNotification");
  if (!_kind) _kind = KVODlgNotification::MetaObject();
}
