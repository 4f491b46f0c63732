// Delete notifications of that class come from other libraries; its meta-description is registered here
// so that the bodies can tell them from the platform's plain deletions.
#include "KVODelete.h"

namespace {
KVOMetaClass* DeleteSicMeta() {
  static KVOMetaClass meta("KVOWoxDeleteSic", KVOClassKind::Implementation, KVODelete::MetaObject(), {},
                           KVO_FRAMEWORK, nullptr);
  return &meta;
}
const bool kDeleteSicRegistered = (DeleteSicMeta(), true);
}  // namespace
