#pragma once
// The part container ("KVOPrtCont"): its part and its geometric container, and the product through which
// an import reaches the elements of other documents.
#include "KVOIMfInternalImportFactory.h"
#include "KVOIPrtContainer.h"
#include "KVOMfExtension.h"

class KVOMfPrtContExt : public KVOIPrtContainer, public KVOIMfInternalImportFactory, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetPart() override;
  KVOBaseUnknown_var GetGeometricContainer() override;
  HRESULT GetProductOfPath(KVOPathElement* path, KVOBaseUnknown_var& product) override;
};
