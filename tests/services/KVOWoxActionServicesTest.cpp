// Activation, deactivation and the current feature through the action services: what the flags
// perform and record, with the journal on or off, and what a refusal leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOGofActivityServices.h"
#include "KVOIExecLogEnv.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOWoxActionServices.h"
#include "ORVIXBaseAccess.h"

namespace {
// Sends activation, deactivation and set-as-current requests to a freshly built part, then checks
// the returned HRESULT, the state of the model and the operations left in the journal. The flags
// are a bit mask: 2 performs the change, 4 records it and 6 does both. The journal is global, so
// the fixture empties it after each test, and a test that builds a part starts the log only once
// the part is ready.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// 1 active, 0 deactivated, -1 when the feature has no activity of its own.
int Status(KVOBaseUnknown* feature) {
  int status = -1;
  return SUCCEEDED(KVOGofActivityServices::ActivityStatus(feature, status)) ? status : -1;
}

// The initialisers run in declaration order: b must stay first because the others are built
// through it, and sketch must precede the pad made from it.
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", b.Sketch(body, "Sketch.2"));
};

class KVOWoxActionServicesTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetJournal(); }
  static void ResetJournal() {
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
  }
  // False leaves a running log running; a case without journal relies on an earlier ResetJournal
  // having stopped it.
  static void Journal(bool on) {
    if (on) KVOIExecLogEnv::StartLog();
  }
  // Gives the whole journal as names in record order, so comparing it with one list also catches
  // an unexpected extra record.
  static std::vector<std::string> Recorded() {
    std::vector<std::string> operations;
    for (const KVOExecLogRecord* r : KVOIExecLogEnv::Records()) operations.push_back(r->GetOperation());
    return operations;
  }
};

using Operations = std::vector<std::string>;
}  // namespace

TEST_F(KVOWoxActionServicesTest, FlagsPerformAndRecordTheActivation) {
  struct Case {
    unsigned flags;
    bool journal;
    bool refused;  // the feature modeler refuses to activate the feature
    HRESULT result;
    bool activated;
    Operations recorded;
  };
  const Case cases[] = {
      {2, true, false, S_OK, true, {}},
      {4, true, false, S_OK, false, {"Activate"}},
      {6, true, false, S_OK, true, {"Activate"}},
      {2, false, false, S_OK, true, {}},
      {4, false, false, S_OK, false, {}},
      {6, false, false, S_OK, true, {}},
      {2, true, true, E_FAIL, false, {}},
      // Nothing is asked of the modeler, so nothing is refused.
      {4, true, true, S_OK, false, {"Activate"}},
      {6, true, true, E_FAIL, false, {}},
      {6, false, true, E_FAIL, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << (c.journal ? " journal" : "")
                                    << (c.refused ? " refused" : ""));
    Part p;
    // A body cannot be deactivated nor activated; the pad starts deactivated.
    KVOSpecFeature* target = c.refused ? p.body : p.pad;
    // Goes straight to the activity services and before the log starts, so the journal can hold
    // only what the call under test records.
    ASSERT_EQ(S_OK, KVOGofActivityServices::InActivate(Unk(p.pad)));
    Journal(c.journal);
    EXPECT_EQ(c.result, KVOWoxActionServices(Unk(target)).Activate(c.flags));
    // Reads the pad even when the target is the body: in the refused cases it must still be
    // deactivated, which is why they expect false.
    EXPECT_EQ(c.activated ? 1 : 0, Status(Unk(p.pad)));
    EXPECT_EQ(c.recorded, Recorded());
    // TearDown runs once for the whole table, so each case has to clear its own records.
    ResetJournal();
  }
}

TEST_F(KVOWoxActionServicesTest, TheRecordNamesThePartAndTheFeaturesAutomationObject) {
  Part p;
  Journal(true);
  ASSERT_EQ(S_OK, KVOWoxActionServices(Unk(p.pocket)).Deactivate(6));
  EXPECT_EQ(0, Status(Unk(p.pocket)));
  auto records = KVOIExecLogEnv::Records();
  ASSERT_EQ(1u, records.size());
  const KVOExecLogRecord& r = *records[0];
  EXPECT_EQ("Inactivate", r.GetOperation());
  EXPECT_EQ(0, r.GetOperationKind());
  EXPECT_EQ("ORVIXPart", r.GetReceiverInterface());
  // The part is the receiver; the feature travels as the argument, wrapped in an automation object
  // that leads back to it.
  EXPECT_EQ(KVOBaseUnknown_var(Unk(p.b.Part())), r.GetReceiver());
  ASSERT_EQ(1, r.GetArguments().Size());
  // The argument list counts from 1, so this is its only entry.
  ORVIXBaseAccess_var access(r.GetArguments()[1].get());
  ASSERT_TRUE(access);
  EXPECT_EQ(KVOBaseUnknown_var(Unk(p.pocket)), access->GetSpecObject());
}

TEST_F(KVOWoxActionServicesTest, ARefusedDeactivationFailsAndRecordsNothing) {
  Part p;
  Journal(true);
  EXPECT_EQ(E_FAIL, KVOWoxActionServices(Unk(p.body)).Deactivate(6));
  EXPECT_EQ(E_FAIL, KVOWoxActionServices(nullptr).Deactivate(6));
  EXPECT_EQ(Operations{}, Recorded());
}

TEST_F(KVOWoxActionServicesTest, SetAsCurrentMakesTheFeatureCurrentAndRecordsIt) {
  Part p;
  Journal(true);
  EXPECT_EQ(S_OK, KVOWoxActionServices(Unk(p.pad)).SetAsCurrent(6));
  EXPECT_EQ(p.pad, KVOMfModel::GetCurrentFeature(p.b.Part()));
  EXPECT_EQ(S_OK, KVOWoxActionServices(Unk(p.pocket)).SetAsCurrent(4));
  EXPECT_EQ(p.pad, KVOMfModel::GetCurrentFeature(p.b.Part())) << "bit 4 only records";
  // Both calls carried bit 4, so there are two entries although only the first one changed the
  // current feature.
  EXPECT_EQ((Operations{"put_InWorkObject", "put_InWorkObject"}), Recorded());
}

TEST_F(KVOWoxActionServicesTest, SetAsCurrentAnswersThePartsRefusal) {
  Part p;
  // A feature of the part's container that the part does not hold: the part refuses it.
  KVOSpecFeature* loose = p.b.Document()->GetSpecContainerImpl()->CreateFeature("Pad", "Loose.1");
  Journal(true);
  EXPECT_EQ(E_FAIL, KVOWoxActionServices(Unk(loose)).SetAsCurrent(6));
  // Flags 6 asked for a record too, but it depends on the part having accepted the feature.
  EXPECT_EQ(Operations{}, Recorded());
  EXPECT_NE(loose, KVOMfModel::GetCurrentFeature(p.b.Part()));
}

TEST_F(KVOWoxActionServicesTest, SetAsCurrentWithoutAPartToAskSucceeds) {
  Journal(true);
  // A null feature is a success here, whereas Deactivate(6) on null answers E_FAIL.
  EXPECT_EQ(S_OK, KVOWoxActionServices(nullptr).SetAsCurrent(2));
  EXPECT_EQ(Operations{}, Recorded());
}

TEST_F(KVOWoxActionServicesTest, ACopySharesTheFeature) {
  Part p;
  KVOWoxActionServices onPad(Unk(p.pad));
  KVOWoxActionServices other(Unk(p.pocket));
  // Assigns over a service already bound to the pocket; the pocket staying active shows that the
  // old binding was replaced.
  other = onPad;
  EXPECT_EQ(S_OK, KVOWoxActionServices(other).Deactivate(2));
  EXPECT_EQ(0, Status(Unk(p.pad)));
  EXPECT_EQ(1, Status(Unk(p.pocket)));
}
