#pragma once
// Shape features ("MechanicalShapeFeature"): the result they take in and the features they use.
#include "KVOIShapeFeatureBody.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOMfExtension.h"

class KVOMfShapeFeatureExt : public KVOIShapeFeatureBody,
                             public KVOIShapeFeatureProperties,
                             public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetResultIN() override;
  int HasInputResult() override;
  HRESULT GetUsedFeatures(KVOListValKVOISpecObject_var& features) override;
  HRESULT GetPolarity(KVOString& polarity) override;
  // 1 when one of the features its attributes designate is a B-Rep feature.
  int IsAContextualFeature() override;
};
