#pragma once
// The part container ("KVOPrtCont"): its part and its geometric container, the product through which
// an import reaches the elements of other documents, the factory of its part, bodies and sets, and its
// axis systems.
#include "KVOIMechanicalRootFactory.h"
#include "KVOIMf3DAxisSystemManager.h"
#include "KVOIMfInternalImportFactory.h"
#include "KVOIPrtContainer.h"
#include "KVOMfExtension.h"

class KVOSpecContainer;

class KVOMfPrtContExt : public KVOIPrtContainer,
                        public KVOIMfInternalImportFactory,
                        public KVOIMechanicalRootFactory,
                        public KVOIMf3DAxisSystemManager,
                        public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetPart() override;
  KVOBaseUnknown_var GetGeometricContainer() override;
  HRESULT GetProductOfPath(KVOPathElement* path, KVOBaseUnknown_var& product) override;

  HRESULT CreatePart(KVOISpecObject_var& part, const char* name, int flag) override;
  HRESULT CreatePartBody(KVOISpecObject_var& body, const char* name, int position) override;
  HRESULT CreateGeometricalSet(KVOISpecObject_var& set, KVOISpecObject* father, const char* name,
                               int kind) override;

  HRESULT GetCurrentAxisSystem(KVOISpecObject_var& axisSystem) override;
  HRESULT GetAxisSystems(KVOListValKVOBaseUnknown_var& axisSystems) override;

 private:
  KVOSpecContainer* Container() const;
};
