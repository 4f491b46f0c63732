#pragma once
// The part container ("KVOPrtCont"): its part and its geometric container.
#include "KVOIPrtContainer.h"
#include "KVOMfExtension.h"

class KVOMfPrtContExt : public KVOIPrtContainer, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetPart() override;
  KVOBaseUnknown_var GetGeometricContainer() override;
};
