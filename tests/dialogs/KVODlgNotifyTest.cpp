// Notice boxes never block: each is recorded and answered by the provider or by the safe default.
#include <gtest/gtest.h>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVODlgNotify.h"
#include "KVOFrmDialog.h"
#include "KVOFrmNotify.h"

namespace {
// Checks that a notice box hands back an answer without waiting for a user, and how that answer is
// picked. The records and the answer provider are static on KVODlgNotify, so the fixture clears
// the records around each test and takes the provider away afterwards; otherwise one test's
// answers would reach the next. Show puts one box through its life: made on the main window,
// displayed, then asked to end. The tests read the returned answer, the records, or a weak
// reference that tells whether the box still exists.
struct NotifyTest : ::testing::Test {
  void SetUp() override { KVODlgNotify::ClearRecords(); }
  void TearDown() override {
    KVODlgNotify::SetAnswerProvider(nullptr);
    KVODlgNotify::ClearRecords();
  }
  int Show(unsigned int style) {
    auto* box = new KVODlgNotify(frame.GetMainWindow(), "Box", style);
    int answer = box->DisplayBlocked("text", "title");
    box->RequestDelayedDestruction();
    return answer;
  }
  KVOApplication app;
  // Built after app and, as members go in reverse order, destroyed before it.
  KVOApplicationFrame frame;
};
}  // namespace

TEST_F(NotifyTest, BoxIsRecordedAndReturnsAtOnce) {
  auto* box = new KVODlgNotify(frame.GetMainWindow(), "ZOLTErrorNotify", 0x10100200);
  // Follows the box without keeping it alive, so it can tell when the box is really gone.
  KVOBaseUnknown_WR weak(box);
  EXPECT_EQ(KVODlgNotify::AnswerOK, box->DisplayBlocked("It failed", "Error"));
  box->RequestDelayedDestruction();
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  const KVODlgNotifyRecord& r = KVODlgNotify::GetRecords()[0];
  EXPECT_EQ("ZOLTErrorNotify", r.name);
  EXPECT_EQ(0x10100200u, r.style);
  EXPECT_EQ("Error", r.title);
  EXPECT_EQ("It failed", r.text);
  EXPECT_EQ(KVODlgNotify::AnswerOK, r.answer);
  EXPECT_FALSE(weak.IsNull()) << "the box asks for its end, which comes at idle";
  // The delayed destruction is carried out here; until idle runs, the box can still be used.
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(NotifyTest, SafeDefaultPrefersCancelThenNoThenOK) {
  struct Case {
    unsigned int style;
    int answer;
  };
  const Case cases[] = {
      {0, KVODlgNotify::AnswerOK},
      {KVODlgNotify::OKButton | KVODlgNotify::Modal, KVODlgNotify::AnswerOK},
      {KVODlgNotify::OKButton | KVODlgNotify::CancelButton, KVODlgNotify::AnswerCancel},
      {KVODlgNotify::YesButton | KVODlgNotify::NoButton, KVODlgNotify::AnswerNo},
      {KVODlgNotify::YesButton | KVODlgNotify::NoButton | KVODlgNotify::CancelButton,
       KVODlgNotify::AnswerCancel},
      {KVODlgNotify::YesButton, KVODlgNotify::AnswerYes},
      // A question whether to go on, with its Yes and No: No, which stops.
      {0x8800200, KVODlgNotify::AnswerNo},
      // A question with Yes, No and Cancel.
      {0x8800000, KVODlgNotify::AnswerCancel},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer, Show(c.style)) << std::hex << c.style;
}

TEST_F(NotifyTest, ProviderAnswersUnlessItNamesAButtonNotOffered) {
  std::vector<std::string> seen;
  KVODlgNotify::SetAnswerProvider([&](const KVODlgNotifyRecord& r) {
    seen.push_back(r.title);
    return KVODlgNotify::AnswerYes;
  });
  EXPECT_EQ(KVODlgNotify::AnswerYes, Show(KVODlgNotify::YesButton | KVODlgNotify::NoButton));
  EXPECT_EQ(KVODlgNotify::AnswerOK, Show(KVODlgNotify::OKButton)) << "Yes is not offered: the safe default";
  // The provider is asked for both boxes, even for the one where its Yes is dropped.
  EXPECT_EQ(2u, seen.size());
  // The record keeps the answer handed back, OK, and not the Yes that the provider named.
  EXPECT_EQ(KVODlgNotify::AnswerOK, KVODlgNotify::GetRecords().back().answer);
}

TEST_F(NotifyTest, BoxesStillOpenGoWithTheFrame) {
  KVOBaseUnknown_WR weak;
  {
    KVOApplicationFrame other;
    // Nobody asks this box to end, so only the end of its frame can clear the weak reference.
    auto* box = new KVODlgNotify(other.GetMainWindow(), "Left", 0);
    weak = box;
  }
  EXPECT_TRUE(weak.IsNull());
}

TEST_F(NotifyTest, TheFramesBoxesAndPanelsAreOnItsMainWindow) {
  auto* box = new KVOFrmNotify("Warning", 0x8800200);
  auto* panel = new KVOFrmDialog("Insert");
  EXPECT_EQ(frame.GetMainWindow(), box->GetParent());
  EXPECT_EQ(frame.GetMainWindow(), panel->GetParent());
  KVODlgNotify::SetAnswerProvider([](const KVODlgNotifyRecord&) { return KVODlgNotify::AnswerYes; });
  // Without a provider this style answers No, as in the table of defaults, so a Yes can only come
  // from the provider.
  EXPECT_EQ(KVODlgNotify::AnswerYes, box->DisplayBlocked("Go on?", "Stop")) << "Yes is offered";
  box->RequestDelayedDestruction();
  panel->RequestDelayedDestruction();
}
