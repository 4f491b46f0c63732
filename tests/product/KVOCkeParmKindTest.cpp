// What knowledge tells of a parameter: its kind, its lock, and the parameter a selector names.
#include <gtest/gtest.h>

#include "KVOCallOnExit.h"
#include "KVOCke.h"
#include "KVOICkeParm.h"
#include "KVOIParmSelector.h"
#include "KVOPartBuilder.h"

namespace {
// The cast picks one base path from a feature to KVOBaseUnknown. Pointers made here can be
// compared with == because both sides come by the same path.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOICkeParm, AParameterHasTheKindOfItsType) {
  KVOPartBuilder b;
  struct Case {
    const char* type;
    int kind;
  };
  // The last row is a parameter type with no kind of its own: it must still answer KVOICkeParm,
  // and its kind is then 0, not a failure.
  const Case cases[] = {{"RealParameter", 1},    {"IntegerParameter", 2}, {"LengthParameter", 3},
                        {"AngleParameter", 4},   {"BooleanParameter", 5}, {"StringParameter", 6},
                        {"FeatureParameter", 7}, {"MFparameter", 0}};
  for (const Case& c : cases) {
    // The type name serves as the alias as well, so each row makes a parameter with its own name.
    KVOICkeParm_var parameter(U(b.Parameter(c.type, 1.0, c.type)));
    ASSERT_TRUE(parameter) << c.type;
    EXPECT_EQ(c.kind, parameter->GetKind()) << c.type;
  }
}

TEST(KVOICkeParm, ALockIsKeptUntilItIsTakenOff) {
  KVOPartBuilder b;
  KVOSpecFeature* length = b.Parameter("Length1", 10);
  KVOICkeParm_var parameter(U(length));
  EXPECT_EQ(KVOCke::False, parameter->IsLocked());
  EXPECT_EQ(S_OK, parameter->SetLocked(KVOCke::True));
  EXPECT_EQ(KVOCke::True, parameter->IsLocked());
  EXPECT_EQ(S_OK, parameter->SetLocked(KVOCke::False));
  EXPECT_EQ(KVOCke::False, parameter->IsLocked());
  EXPECT_EQ(S_OK, parameter->SetLocked(KVOCke::False));  // taking off no lock is no error
}

TEST(KVOIParmSelector, AParameterSelectsItselfAndOtherFeaturesSelectNone) {
  KVOPartBuilder b;
  KVOSpecFeature* angle = b.Parameter("Angle1", 30, "AngleParameter");
  KVOIParmSelector_var selector(U(angle));
  ASSERT_TRUE(selector);
  EXPECT_EQ(U(angle), selector->GetParameter().get());
  // No selector at all is expected for a body, so a caller must test the handle before asking it
  // for a parameter.
  EXPECT_FALSE(KVOIParmSelector_var(U(b.MainBody())));
}

TEST(KVOCkeVersion12, TheStandInsKnowledgeOffersItAndATestMayTurnItOff) {
  EXPECT_EQ(1, KVOCkeVersion12);
  {
    // The variable is shared by the whole test process, so the guard puts 1 back when the block
    // ends. Without it, later tests would run with the value 0.
    KVOCkeVersion12 = 0;
    KVOCallOnExit restore([] { KVOCkeVersion12 = 1; });
    EXPECT_EQ(0, KVOCkeVersion12);
  }
  EXPECT_EQ(1, KVOCkeVersion12);
}
