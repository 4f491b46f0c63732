#include "KVOMechPartActivate.h"

#include "KVOIUIActivate.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartActivate, DataExtension, KVOExtIUIActivate, "MechanicalPart")
KVO_TIE(KVOIUIActivate, KVOMechPartActivate)

KVOMechPartActivate* KVOMechPartActivate::OfPart(KVOBaseUnknown* object) {
  KVOIUIActivate_var activable(object);
  KVOBaseUnknown* impl = activable ? activable->GetImpl(1) : nullptr;
  return impl && impl->IsAKindOf(MetaObject()) ? dynamic_cast<KVOMechPartActivate*>(impl) : nullptr;
}
