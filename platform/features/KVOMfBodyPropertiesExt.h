#pragma once
// The properties of a body and of the solid that is its result: a body takes in no result and uses no
// feature; its polarity ("Polarity", PrtRemove for a body that removes material) is its own, and its
// solid's is the body's.
#include "KVOIShapeFeatureProperties.h"
#include "KVOMfExtension.h"

class KVOMfBodyPropertiesExt : public KVOIShapeFeatureProperties, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  int HasInputResult() override { return 0; }
  HRESULT GetUsedFeatures(KVOListValKVOISpecObject_var&) override { return S_OK; }
  HRESULT GetPolarity(KVOString& polarity) override;
  int IsAContextualFeature() override { return 0; }
};
