/*
 * Answers six interfaces for one feature out of its type, attributes, properties and activity,
 * with no state of its own. The tests that return HRESULT say yes with S_OK and no with E_FAIL.
 */
#pragma once
// What every feature of a part answers: its part, activity, update error, 3D behaviour, inputs and
// state tests.
#include "KVOIFeatureStateTest.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIUpdateError.h"
#include "KVOMfExtension.h"

class KVOMfElementExt : public KVOIMechanicalFeature,
                        public KVOIMechanicalProperties,
                        public KVOIUpdateError,
                        public KVOIMf3DBehavior,
                        public KVOIInputDescription,
                        public KVOIFeatureStateTest,
                        public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetPart() override;
  // Null for the part, whatever it lies under.
  KVOISpecObject_var GetOwner() override;
  int IsInactive() override;
  HRESULT Activate() override;
  HRESULT InActivate() override;
  // The error comes with a reference added for the caller to release; null when there is none.
  KVOError* GetUpdateError() override;
  HRESULT SetUpdateError(KVOError* error) override;
  HRESULT UnsetUpdateError() override;
  int IsInError() override;
  // E_FAIL for a feature not in error.
  HRESULT StartErrorDisplay() override;
  HRESULT EndErrorDisplay() override;
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override;
  // Appends without emptying the list; a feature designated by two attributes comes twice.
  HRESULT GetListOfInputs(KVOListValKVOISpecObject_var& inputs) override;
  HRESULT GetMainInput(KVOISpecObject_var& input) override;
  // 1 with a main input, 0 without; E_FAIL when the main input designated is gone.
  HRESULT GetFeatureType(int& type) override;
  HRESULT IsTreeVisible() override;
  HRESULT IsDisplayable() override;
};
