// The journal: records exist only while a log is active, keep their objects, and release them when cleared.
#include <gtest/gtest.h>

#include "KVOIExecLogEnv.h"

namespace {
// Has a class name of its own so that the journal's text can tell it from a plain KVOBaseUnknown.
class TestJournalPad : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_CLASS(TestJournalPad, Implementation, KVOBaseUnknown)

class KVOJournalTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so each test must leave it stopped and empty for the
  // next.
  void TearDown() override {
    KVOIExecLogEnv::StopLog();
    KVOIExecLogEnv::ClearLog();
  }
};

void Journal(const char* operation, KVOBaseUnknown* receiver, KVOBaseUnknown* argument) {
  // Without an active log the query gives null and the whole block is skipped, so journaling then
  // costs no record.
  if (KVOExecLogRecord* record = KVOIExecLogEnv::QueryActiveLog2()) {
    record->SetOperation(operation, 1);
    record->SetReceiver("KVOITestPad", receiver);
    record->AddArgument(argument);
    // A null argument keeps its place: the record counts two arguments and writes the second as
    // "null".
    record->AddArgument(nullptr);
    // The record is handed over here and not released by this function.
    KVOIExecLogEnv::InsertLogItem(record);
  }
}
}  // namespace

TEST_F(KVOJournalTest, NothingIsMadeWhileNoLogIsActive) {
  EXPECT_FALSE(KVOIExecLogEnv::IsActive());
  EXPECT_EQ(nullptr, KVOIExecLogEnv::QueryActiveLog2());
  KVOBaseUnknown_var pad(new TestJournalPad);
  Journal("SetDepth", pad, pad);
  EXPECT_TRUE(KVOIExecLogEnv::Records().empty());
  // Only pad's own reference is left, so nothing kept the object as receiver or argument.
  EXPECT_EQ(1u, pad->GetRefCount());
}

TEST_F(KVOJournalTest, RecordsInOrderAndKeepsTheirObjects) {
  long before = KVOBaseUnknown::LiveCount();
  KVOIExecLogEnv::StartLog();
  {
    KVOBaseUnknown_var pad(new TestJournalPad), sketch(new KVOBaseUnknown);
    Journal("SetDepth", pad, sketch);
    Journal("Reverse", sketch, pad);
  }
  // A record made before the log stopped is dropped when it arrives after.
  KVOExecLogRecord* late = KVOIExecLogEnv::QueryActiveLog2();
  ASSERT_NE(nullptr, late);
  KVOIExecLogEnv::StopLog();
  KVOIExecLogEnv::InsertLogItem(late);
  KVOIExecLogEnv::InsertLogItem(nullptr);

  // A copy of the list that does not keep the journaled objects alive: the last check finds them
  // gone while it is still in scope.
  auto records = KVOIExecLogEnv::Records();
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ("SetDepth", records[0]->GetOperation());
  EXPECT_EQ(1, records[0]->GetOperationKind());
  EXPECT_EQ("KVOITestPad", records[0]->GetReceiverInterface());
  EXPECT_STREQ("TestJournalPad", records[0]->GetReceiver()->IsA());
  EXPECT_EQ(2, records[0]->GetArguments().Size());
  // Argument lists count from 1 while the records count from 0, so this is the first argument of
  // "Reverse", the same pad that received "SetDepth".
  EXPECT_TRUE(records[1]->GetArguments()[1] == records[0]->GetReceiver());
  EXPECT_EQ("KVOITestPad(TestJournalPad).SetDepth(KVOBaseUnknown, null)", records[0]->ToText());
  EXPECT_EQ("KVOITestPad(KVOBaseUnknown).Reverse(TestJournalPad, null)", records[1]->ToText());
  // The journal alone keeps the two objects alive.
  EXPECT_EQ(before + 2, KVOBaseUnknown::LiveCount());
  KVOIExecLogEnv::ClearLog();
  EXPECT_TRUE(KVOIExecLogEnv::Records().empty());
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
}
