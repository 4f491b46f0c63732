/*
 * Defines the end event, the counterpart of KVOSketchUIActivate, with a handwritten metaclass.
 */
#include "KVOSketchUIDesactivate.h"

#include "KVOIUIActivate.h"

KVOMetaClass* KVOSketchUIDesactivate::MetaObject() {
  // A local static: construction waits for the first call, and later calls return the same object.
  static KVOMetaClass meta("KVOSketchUIDesactivate", KVOClassKind::Implementation, KVOModify::MetaObject(),
                           {}, KVO_FRAMEWORK, nullptr);
  return &meta;
}
const char* KVOSketchUIDesactivate::ClassName() {
  return "KVOSketchUIDesactivate";
}
KVOMetaClass* KVOSketchUIDesactivate::GetMetaObject() const {
  return MetaObject();
}

KVOSketchUIDesactivate::KVOSketchUIDesactivate(KVOBaseUnknown* sketch)
    : KVOModify(sketch, IID_KVOIUIActivate, 0) {}
