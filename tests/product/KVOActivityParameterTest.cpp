// What locks a feature's activity: its activity parameter, its boolean value and the relation that
// drives it; and the interface that switches an activity.
#include <gtest/gtest.h>

#include "GetActivityParameter.h"
#include "KVOGofActivityServices.h"
#include "KVOICkeRelation.h"
#include "KVOIMechanicalProperties.h"
#include "KVOPartBuilder.h"

namespace {
// Upcasts by way of KVOISpecObject, so that every feature in these tests is handed over through
// the same base.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
KVOISpecAttrAccess_var Access(KVOSpecFeature* f) {
  return KVOISpecAttrAccess_var(U(f));
}
}  // namespace

TEST(KVOActivityParameter, TheParameterHeldAsActivityAnswersItsValueAndItsRelation) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  // Starts out on the pad, not empty, so the check after the failed call proves that failure
  // clears the output.
  KVOICkeParm_var parameter(U(pad));
  EXPECT_EQ(E_FAIL, GetActivityParameter(Access(pad), parameter));
  EXPECT_FALSE(parameter);
  EXPECT_EQ(E_FAIL, GetActivityParameter(nullptr, parameter));

  KVOSpecFeature* activity = b.Parameter("Activity.1", 1.0, "BooleanParameter");
  // The link is the pad's attribute named "Activity", which refers to the parameter feature;
  // before it is set the lookup fails.
  ASSERT_EQ(S_OK, pad->SetFeatureAttr("Activity", activity));
  ASSERT_EQ(S_OK, GetActivityParameter(Access(pad), parameter));
  EXPECT_EQ(KVOCke::True, parameter->GetBooleanValue());
  // The handle is not fetched again: 1.0 read as True and 0.0 now reads as False through the same
  // one, so the value is taken from the feature at each call.
  activity->SetDoubleAttr("Value", 0.0);
  EXPECT_EQ(KVOCke::False, parameter->GetBooleanValue());

  // Only a relation that lists the parameter among its outputs drives it.
  KVOBaseUnknown_var relation(U(pad));
  // The handle held the pad before this call, so finding it empty shows that a failed search
  // resets it.
  EXPECT_EQ(E_FAIL, parameter->GetDrivingRelation(relation));
  EXPECT_FALSE(relation);
  // This formula only reads the parameter, as an input, so the search must still fail while it is
  // the only relation.
  KVOSpecFeature* reader = b.Add(b.Part(), "Formula", "Formula.1");
  reader->AppendFeatureAttr("Inputs", activity);
  EXPECT_EQ(E_FAIL, parameter->GetDrivingRelation(relation));
  KVOSpecFeature* driver = b.Add(b.Part(), "Formula", "Formula.2");
  driver->AppendFeatureAttr("Outputs", activity);
  ASSERT_EQ(S_OK, parameter->GetDrivingRelation(relation));
  // With both formulas present, the one that lists the parameter as an output is picked, although
  // the reader was added first.
  EXPECT_TRUE(relation == KVOBaseUnknown_var(U(driver)));
  KVOListValKVOBaseUnknown_var outputs;
  EXPECT_EQ(S_OK, KVOICkeRelation_var(relation)->ListOutputs(outputs));
  // The list counts from 1, so its single entry is at index 1.
  ASSERT_EQ(1, outputs.Size());
  EXPECT_TRUE(outputs[1] == KVOBaseUnknown_var(U(activity)));
}

TEST(KVOActivityParameter, OnlyWhatHasAnActivityOfItsOwnGivesTheInterfaceThatSwitchesIt) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  struct Case {
    KVOBaseUnknown* object;
    HRESULT rc;
  };
  // The body and the part are features but yield E_FAIL, while a container or null is an invalid
  // argument.
  const Case cases[] = {{U(pad), S_OK},
                        {U(b.MainBody()), E_FAIL},
                        {U(b.Part()), E_FAIL},
                        {b.Document()->FindContainer("KVOPrtCont"), E_INVALIDARG},
                        {nullptr, E_INVALIDARG}};
  for (const Case& c : cases) {
    // Filled beforehand, so that the interface check below judges what the call left in the handle
    // and not a fresh empty one.
    KVOBaseUnknown_var activity(U(pad));
    EXPECT_EQ(c.rc, KVOGofActivityServices::ActivityInterface(c.object, activity));
    EXPECT_EQ(c.rc == S_OK, !!KVOIMechanicalProperties_var(activity));
  }
}
