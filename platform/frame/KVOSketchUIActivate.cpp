/*
 * Defines the start event and its metaclass by hand instead of with the implementing macro.
 */
#include "KVOSketchUIActivate.h"

#include "KVOIUIActivate.h"

KVOMetaClass* KVOSketchUIActivate::MetaObject() {
  // Built at the first call and kept, so every caller gets the same metaclass address.
  static KVOMetaClass meta("KVOSketchUIActivate", KVOClassKind::Implementation, KVOModify::MetaObject(), {},
                           KVO_FRAMEWORK, nullptr);
  return &meta;
}
const char* KVOSketchUIActivate::ClassName() {
  return "KVOSketchUIActivate";
}
KVOMetaClass* KVOSketchUIActivate::GetMetaObject() const {
  return MetaObject();
}

KVOSketchUIActivate::KVOSketchUIActivate(KVOBaseUnknown* sketch) : KVOModify(sketch, IID_KVOIUIActivate, 0) {}
