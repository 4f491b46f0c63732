#pragma once
// The part container ("KVOPrtCont"): its part and its geometric container, the product through which
// an import reaches the elements of other documents, the factory of its part, bodies and sets, and its
// axis systems, the planes it makes for its part, and its part's working supports and masks.
#include "KVOIHYXMaskFactory.h"
#include "KVOIHYXPrivateFactory.h"
#include "KVOIHYXWorkingSupportFactory.h"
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
                        public KVOIHYXPrivateFactory,
                        public KVOIHYXWorkingSupportFactory,
                        public KVOIHYXMaskFactory,
                        public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetPart() override;
  KVOBaseUnknown_var GetGeometricContainer() override;
  KVOBaseUnknown_var GetAlternateContext() override;
  HRESULT GetProductOfPath(KVOPathElement* path, KVOBaseUnknown_var& product) override;

  HRESULT CreatePart(KVOISpecObject_var& part, const char* name, int flag) override;
  HRESULT CreatePartBody(KVOISpecObject_var& body, const char* name, int position) override;
  HRESULT CreateGeometricalSet(KVOISpecObject_var& set, KVOISpecObject* father, const char* name,
                               int kind) override;

  HRESULT GetCurrentAxisSystem(KVOISpecObject_var& axisSystem) override;
  HRESULT GetAxisSystems(KVOListValKVOBaseUnknown_var& axisSystems) override;

  HRESULT CreatePlane(const KVOMathPlane& geometry, const char* name, KVOISpecObject_var& plane) override;

  HRESULT GetWorkingSupportSet(KVOISpecObject_var& set) override;
  HRESULT ListWorkingSupports(KVOListValKVOBaseUnknown_var& supports) override;
  HRESULT GetMaskSet(KVOISpecObject_var& set) override;

 private:
  KVOSpecContainer* Container() const;
};
