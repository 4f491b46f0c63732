#pragma once
// The property set of a selected face, as its property page shows it: one entry naming it a surface, in
// the language of the words catalog when the set is made.
#include "KVOEOmbProperty.h"

class KVO_EXPORT KVOBrpObjProperty : public KVOEOmbProperty {
  KVO_DECLARE_CLASS
 public:
  KVOBrpObjProperty();
  ~KVOBrpObjProperty() override = default;
};

extern "C" KVO_EXPORT int KVOBrpObjPropertyPrecond(KVOBaseUnknown* object, const IID* iid);
