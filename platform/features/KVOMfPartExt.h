#pragma once
// The part feature's accessors ("MechanicalPart"): current feature, reserved bodies, the event of its
// direct bodies, its lists and its working supports.
#include "KVOIHYXWorkingSupportFactory.h"
#include "KVOIPartRequest.h"
#include "KVOIPrtManagement.h"
#include "KVOIPrtPart.h"
#include "KVOMfExtension.h"

class KVOMfPartExt : public KVOIPrtPart,
                     public KVOIPrtManagement,
                     public KVOIPartRequest,
                     public KVOIHYXWorkingSupportFactory,
                     public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetCurrentFeature() override;
  HRESULT SetCurrentFeature(KVOISpecObject* feature) override;
  KVOISpecObject_var GetMainBody() override;
  KVOIBasicTool_var GetCurrentTool() override;
  HRESULT SetCurrentTool(KVOIBasicTool* tool) override;
  KVOISpecObject_var GetExternalReferenceBody() override;
  KVOISpecObject_var GetIsolatedExternalReferenceBody() override;
  HRESULT SetMainBody(KVOISpecObject* body) override;
  KVOISpecObject_var GetSecondReservedBody() override;
  // The part has no view manager of its own in the stand-in.
  KVOBaseUnknown_var GetViewManagerHolder() override { return NULL_var; }
  KVOCallbackEvent GetDirectBodiesChangeEvent() override { return "KVOPartDirectBodiesChanged"; }
  HRESULT ListReferencePlanes(KVOListValKVOBaseUnknown_var& planes) override;
  HRESULT ListFeatures(KVOListValKVOBaseUnknown_var& features) override;
  KVOISpecObject_var GetSpecification() override { return AsSpec(Feature()); }
  HRESULT GetWorkingSupportSet(KVOISpecObject_var& set) override;
  HRESULT ListWorkingSupports(KVOListValKVOBaseUnknown_var& supports) override;

 private:
  static KVOISpecObject_var AsSpec(KVOSpecFeature* f) {
    return KVOISpecObject_var(static_cast<KVOISpecObject*>(f));
  }
};
